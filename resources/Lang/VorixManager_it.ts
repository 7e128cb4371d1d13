<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AccessRights</name>
    <message>
        <source>Nobody is logged in.</source>
        <translation>Nessun utente ha effettuato l&apos;accesso.</translation>
    </message>
    <message>
        <source>Your access level does not allow opening or closing files.</source>
        <translation>Il tuo livello di accesso non consente di aprire o chiudere file.</translation>
    </message>
    <message>
        <source>Your access level does not allow saving files.</source>
        <translation>Il tuo livello di accesso non consente di salvare file.</translation>
    </message>
    <message>
        <source>Your access level does not allow exporting files.</source>
        <translation>Il tuo livello di accesso non consente di esportare file.</translation>
    </message>
    <message>
        <source>Your access level does not allow configuring loggers.</source>
        <translation>Il tuo livello di accesso non consente di configurare i logger.</translation>
    </message>
    <message>
        <source>This needs the administrator access level.</source>
        <translation>Questa operazione richiede il livello di accesso amministratore.</translation>
    </message>
</context>
<context>
    <name>AlarmOrder</name>
    <message>
        <source>the alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5)</source>
        <translation>i livelli di allarme di %1 non sono in ordine: %2 (%3) deve essere al di sopra di %4 (%5)</translation>
    </message>
</context>
<context>
    <name>AuditTrail</name>
    <message>
        <source>The audit trail cannot be written: %1</source>
        <translation>Impossibile scrivere l&apos;audit trail: %1</translation>
    </message>
</context>
<context>
    <name>BackupFolderWait</name>
    <message>
        <source>Reading the backup folder...</source>
        <translation>Lettura della cartella del backup...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;.SF NS Text&apos;; font-size:13pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Monaco&apos;; font-size:12pt;&quot;&gt;1.05.24 - 10/07/2017: First public release: download, graph and data table of TakLcd loggers&lt;br /&gt;1.05.27 - 10/21/2017: Text and CSV export; separator and decimal mark in the preferences&lt;br /&gt;1.05.30 - 11/04/2017: PDF data report with summary, graph and statistics&lt;br /&gt;1.05.33 - 11/18/2017: TakLcdMu loggers: humidity curve and alarms&lt;br /&gt;1.05.36 - 12/02/2017: Device list with several loggers at once&lt;br /&gt;1.06.01 - 12/16/2017: Mean kinetic temperature in the statistics&lt;br /&gt;1.06.04 - 12/30/2017: Automatic saving of a downloaded logger&lt;br /&gt;1.06.07 - 01/13/2018: Configuration tab: start and stop options&lt;br /&gt;1.06.10 - 01/27/2018: Alarm delays and totals per level&lt;br /&gt;1.06.13 - 02/10/2018: Graph themes and colours in the preferences&lt;br /&gt;1.07.01 - 02/24/2018: Faster download of full-memory loggers&lt;br /&gt;1.07.04 - 03/10/2018: Logger clock set in the chosen time zone&lt;br /&gt;1.07.07 - 03/24/2018: Sub-folders by date, serial, name or description&lt;br /&gt;1.07.10 - 04/07/2018: oTub loggers: two temperature channels&lt;br /&gt;1.07.13 - 04/21/2018: Password protection of loggers and files&lt;br /&gt;1.08.01 - 05/05/2018: Statistics table beside the graph&lt;br /&gt;1.08.04 - 05/19/2018: Zoom statistics and minimum/maximum markers&lt;br /&gt;1.08.07 - 06/02/2018: Logger PDF template written at configuration&lt;br /&gt;1.08.10 - 06/16/2018: Firmware upgrade of TakLcd loggers&lt;br /&gt;1.08.13 - 06/30/2018: Firmware upgrade keeps the logger&apos;s configuration&lt;br /&gt;1.09.01 - 07/14/2018: Reading pages in the PDF report&lt;br /&gt;1.09.04 - 07/28/2018: Bookmarks shown on the graph and in the report&lt;br /&gt;1.09.07 - 08/11/2018: Multi-logger graph synchronised by date and time&lt;br /&gt;1.09.10 - 08/25/2018: Multi-logger graph synchronised from the first record&lt;br /&gt;1.09.13 - 09/08/2018: Update check at start, can be switched off&lt;br /&gt;1.10.01 - 09/22/2018: Chinese and Japanese labels in the PDF report&lt;br /&gt;1.10.04 - 10/06/2018: Danish, German, French and Dutch translations&lt;br /&gt;1.10.07 - 10/20/2018: Italian, Polish, Portuguese and Spanish translations&lt;br /&gt;1.10.10 - 11/03/2018: Vietnamese translation&lt;br /&gt;1.11.01 - 11/17/2018: TakMu loggers: temperature and humidity&lt;br /&gt;1.11.04 - 12/01/2018: LCD menu options of TakLcdMu loggers&lt;br /&gt;1.11.07 - 12/15/2018: Template buttons for repeated configurations&lt;br /&gt;1.11.10 - 12/29/2018: Template administration behind its own password&lt;br /&gt;1.12.01 - 01/12/2019: Calibration coefficients downloaded for oTub loggers&lt;br /&gt;1.12.04 - 01/27/2019: Calibration certificate link in the PDF report&lt;br /&gt;1.12.07 - 02/10/2019: Reassessment of alarms over a chosen window&lt;br /&gt;1.12.10 - 02/24/2019: Text added to the graph of a saved file&lt;br /&gt;1.13.01 - 03/10/2019: JPG image of the graph saved with the other files&lt;br /&gt;1.13.04 - 03/24/2019: Copy of the graph to the clipboard&lt;br /&gt;1.13.07 - 04/07/2019: Start button delay for TakLcdMu loggers&lt;br /&gt;1.13.10 - 04/21/2019: Trip counters on the configuration tab&lt;br /&gt;1.14.01 - 05/05/2019: Battery level shown for connected loggers&lt;br /&gt;1.14.04 - 05/19/2019: Legend can be moved on the graph&lt;br /&gt;1.14.07 - 06/02/2019: Statement of accuracy for production&lt;br /&gt;1.14.10 - 06/16/2019: Production log per year&lt;br /&gt;1.15.01 - 06/30/2019: User administration with access levels&lt;br /&gt;1.15.04 - 07/14/2019: Daily audit trail of user actions&lt;br /&gt;1.15.07 - 07/28/2019: Automatic logout after a set time&lt;br /&gt;1.15.10 - 08/11/2019: Backup and restore of user files&lt;br /&gt;1.16.01 - 08/25/2019: Password rules and forced password change&lt;br /&gt;1.16.04 - 09/08/2019: Faster drawing of long recordings&lt;br /&gt;1.16.07 - 09/22/2019: Data table colours for alarm values&lt;br /&gt;1.16.10 - 10/06/2019: Fahrenheit throughout graph, tables and reports&lt;br /&gt;1.17.01 - 10/20/2019: Half-hour and quarter-hour time zones&lt;br /&gt;1.17.04 - 11/03/2019: PDF opened after saving when asked&lt;br /&gt;1.17.07 - 11/17/2019: Improved detection of logger volumes&lt;br /&gt;1.17.10 - 12/01/2019: Calibration date update from the certificate server&lt;br /&gt;1.18.01 - 12/15/2019: Heat-treatment protocol report&lt;br /&gt;1.18.04 - 12/29/2019: Quality report for production batches&lt;br /&gt;1.18.07 - 01/12/2020: Firmware files in Intel HEX or image form&lt;br /&gt;1.18.10 - 01/26/2020: Firmware upgrade of TakLcdMu and TakMu loggers&lt;br /&gt;1.19.01 - 02/09/2020: Firmware upgrade of oTub loggers&lt;br /&gt;1.19.04 - 02/23/2020: Logger PDF with humidity graph&lt;br /&gt;1.19.07 - 03/08/2020: Alarm bands drawn filled on the graph&lt;br /&gt;1.19.10 - 03/22/2020: Report graph ranges taken from the graph&lt;br /&gt;1.20.01 - 04/05/2020: Humidity report graph range&lt;br /&gt;1.20.04 - 04/19/2020: Corrections to the CSV export of several loggers&lt;br /&gt;1.20.07 - 05/03/2020: Corrections to the reassessment of humidity alarms&lt;br /&gt;1.20.10 - 05/18/2020: Maintenance release: stability and translation fixes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;.SF NS Text&apos;; font-size:13pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Monaco&apos;; font-size:12pt;&quot;&gt;1.05.24 - 10/07/2017: Prima versione pubblica: scaricamento, grafico e tabella dati dei logger TakLcd&lt;br /&gt;1.05.27 - 10/21/2017: Esportazione di testo e CSV; separatore e simbolo decimale nelle preferenze&lt;br /&gt;1.05.30 - 11/04/2017: Rapporto PDF dei dati con riepilogo, grafico e statistiche&lt;br /&gt;1.05.33 - 11/18/2017: Logger TakLcdMu: curva dell&apos;umidità e allarmi&lt;br /&gt;1.05.36 - 12/02/2017: Elenco dei dispositivi con più logger contemporaneamente&lt;br /&gt;1.06.01 - 12/16/2017: Temperatura cinetica media nelle statistiche&lt;br /&gt;1.06.04 - 12/30/2017: Salvataggio automatico di un logger scaricato&lt;br /&gt;1.06.07 - 01/13/2018: Scheda di configurazione: opzioni di avvio e arresto&lt;br /&gt;1.06.10 - 01/27/2018: Ritardi di allarme e totali per livello&lt;br /&gt;1.06.13 - 02/10/2018: Temi e colori del grafico nelle preferenze&lt;br /&gt;1.07.01 - 02/24/2018: Scaricamento più rapido dei logger con memoria piena&lt;br /&gt;1.07.04 - 03/10/2018: Orologio del logger impostato nel fuso orario scelto&lt;br /&gt;1.07.07 - 03/24/2018: Sottocartelle per data, numero di serie, nome o descrizione&lt;br /&gt;1.07.10 - 04/07/2018: Logger oTub: due canali di temperatura&lt;br /&gt;1.07.13 - 04/21/2018: Protezione con password di logger e file&lt;br /&gt;1.08.01 - 05/05/2018: Tabella delle statistiche accanto al grafico&lt;br /&gt;1.08.04 - 05/19/2018: Statistiche dello zoom e indicatori di minimo/massimo&lt;br /&gt;1.08.07 - 06/02/2018: Modello PDF del logger scritto alla configurazione&lt;br /&gt;1.08.10 - 06/16/2018: Aggiornamento del firmware dei logger TakLcd&lt;br /&gt;1.08.13 - 06/30/2018: L&apos;aggiornamento del firmware mantiene la configurazione del logger&lt;br /&gt;1.09.01 - 07/14/2018: Pagine delle letture nel rapporto PDF&lt;br /&gt;1.09.04 - 07/28/2018: Segnalibri nel grafico e nel rapporto&lt;br /&gt;1.09.07 - 08/11/2018: Grafico di più logger sincronizzato per data e ora&lt;br /&gt;1.09.10 - 08/25/2018: Grafico di più logger sincronizzato dal primo record&lt;br /&gt;1.09.13 - 09/08/2018: Controllo degli aggiornamenti all&apos;avvio, disattivabile&lt;br /&gt;1.10.01 - 09/22/2018: Etichette cinesi e giapponesi nel rapporto PDF&lt;br /&gt;1.10.04 - 10/06/2018: Traduzioni in danese, tedesco, francese e olandese&lt;br /&gt;1.10.07 - 10/20/2018: Traduzioni in italiano, polacco, portoghese e spagnolo&lt;br /&gt;1.10.10 - 11/03/2018: Traduzione in vietnamita&lt;br /&gt;1.11.01 - 11/17/2018: Logger TakMu: temperatura e umidità&lt;br /&gt;1.11.04 - 12/01/2018: Opzioni del menu LCD dei logger TakLcdMu&lt;br /&gt;1.11.07 - 12/15/2018: Pulsanti modello per configurazioni ripetute&lt;br /&gt;1.11.10 - 12/29/2018: Amministrazione dei modelli con una propria password&lt;br /&gt;1.12.01 - 01/12/2019: Coefficienti di calibrazione scaricati per i logger oTub&lt;br /&gt;1.12.04 - 01/27/2019: Collegamento al certificato di calibrazione nel rapporto PDF&lt;br /&gt;1.12.07 - 02/10/2019: Rivalutazione degli allarmi su un intervallo scelto&lt;br /&gt;1.12.10 - 02/24/2019: Testo aggiunto al grafico di un file salvato&lt;br /&gt;1.13.01 - 03/10/2019: Immagine JPG del grafico salvata con gli altri file&lt;br /&gt;1.13.04 - 03/24/2019: Copia del grafico negli appunti&lt;br /&gt;1.13.07 - 04/07/2019: Ritardo del pulsante di avvio dei logger TakLcdMu&lt;br /&gt;1.13.10 - 04/21/2019: Contatori dei viaggi nella scheda di configurazione&lt;br /&gt;1.14.01 - 05/05/2019: Livello della batteria mostrato per i logger collegati&lt;br /&gt;1.14.04 - 05/19/2019: La legenda può essere spostata sul grafico&lt;br /&gt;1.14.07 - 06/02/2019: Dichiarazione di precisione per la produzione&lt;br /&gt;1.14.10 - 06/16/2019: Registro di produzione per anno&lt;br /&gt;1.15.01 - 06/30/2019: Amministrazione degli utenti con livelli di accesso&lt;br /&gt;1.15.04 - 07/14/2019: Audit trail giornaliero delle azioni degli utenti&lt;br /&gt;1.15.07 - 07/28/2019: Disconnessione automatica dopo un tempo impostato&lt;br /&gt;1.15.10 - 08/11/2019: Backup e ripristino dei file degli utenti&lt;br /&gt;1.16.01 - 08/25/2019: Regole per le password e cambio obbligatorio della password&lt;br /&gt;1.16.04 - 09/08/2019: Disegno più rapido delle registrazioni lunghe&lt;br /&gt;1.16.07 - 09/22/2019: Colori della tabella dati per i valori in allarme&lt;br /&gt;1.16.10 - 10/06/2019: Fahrenheit in grafico, tabelle e rapporti&lt;br /&gt;1.17.01 - 10/20/2019: Fusi orari di mezz&apos;ora e di un quarto d&apos;ora&lt;br /&gt;1.17.04 - 11/03/2019: PDF aperto dopo il salvataggio su richiesta&lt;br /&gt;1.17.07 - 11/17/2019: Rilevamento migliorato dei volumi dei logger&lt;br /&gt;1.17.10 - 12/01/2019: Aggiornamento della data di calibrazione dal server dei certificati&lt;br /&gt;1.18.01 - 12/15/2019: Rapporto del protocollo di trattamento termico&lt;br /&gt;1.18.04 - 12/29/2019: Rapporto di qualità per i lotti di produzione&lt;br /&gt;1.18.07 - 01/12/2020: File del firmware in formato Intel HEX o immagine&lt;br /&gt;1.18.10 - 01/26/2020: Aggiornamento del firmware dei logger TakLcdMu e TakMu&lt;br /&gt;1.19.01 - 02/09/2020: Aggiornamento del firmware dei logger oTub&lt;br /&gt;1.19.04 - 02/23/2020: PDF del logger con grafico dell&apos;umidità&lt;br /&gt;1.19.07 - 03/08/2020: Bande di allarme riempite sul grafico&lt;br /&gt;1.19.10 - 03/22/2020: Intervalli del grafico del rapporto presi dal grafico&lt;br /&gt;1.20.01 - 04/05/2020: Intervallo del grafico dell&apos;umidità del rapporto&lt;br /&gt;1.20.04 - 04/19/2020: Correzioni all&apos;esportazione CSV di più logger&lt;br /&gt;1.20.07 - 05/03/2020: Correzioni alla rivalutazione degli allarmi di umidità&lt;br /&gt;1.20.10 - 05/18/2020: Versione di manutenzione: correzioni di stabilità e traduzione&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nome della società</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nome dell&apos;applicazione</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Made for the people who keep goods cold, by the Talverin team.</source>
        <translation>Realizzato dal team Talverin per chi mantiene le merci al freddo.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server&apos;s reply was larger than %1 KB and was dropped.</source>
        <translation>La risposta del server superava %1 KB ed è stata scartata.</translation>
    </message>
    <message>
        <source>The server&apos;s reply did not arrive in time and was dropped.</source>
        <translation>La risposta del server non è arrivata in tempo ed è stata scartata.</translation>
    </message>
    <message>
        <source>The server&apos;s reply came in a form that cannot be read and was dropped.</source>
        <translation>La risposta del server è arrivata in una forma illeggibile ed è stata scartata.</translation>
    </message>
    <message>
        <source>The server&apos;s reply broke off before its end and was dropped.</source>
        <translation>La risposta del server si è interrotta prima della fine ed è stata scartata.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was no HTTP reply and was dropped.</source>
        <translation>La risposta del server non era una risposta HTTP ed è stata scartata.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>The settings store could not be read and the default preferences apply; its damaged file is %1.</source>
        <translation>Impossibile leggere le impostazioni: valgono le preferenze predefinite; il file danneggiato è %1.</translation>
    </message>
    <message>
        <source>Unreadable values were dropped from the settings store: %1.</source>
        <translation>Valori illeggibili rimossi dalle impostazioni: %1.</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside: the default preferences apply, and changes to them are not kept while it stays there.</source>
        <translation>Il file delle impostazioni %1 non può essere né letto né messo da parte: valgono le preferenze predefinite e le loro modifiche non vengono salvate finché resta lì.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Tipo di logger:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Versione firmware attuale:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nuovo file firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nuova versione firmware:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Aggiornamento firmware... %1 %2</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Apri file</translation>
    </message>
    <message>
        <source>%1 (*.hex *.vxf)</source>
        <translation>%1 (*.hex *.vxf)</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Attendere il riavvio del logger...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>Il logger non ha risposto entro %1 s.</translation>
    </message>
    <message>
        <source>Its configuration is kept in %1.</source>
        <translation>La sua configurazione è conservata in %1.</translation>
    </message>
    <message>
        <source>No logger is connected.</source>
        <translation>Nessun logger collegato.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a firmware image for this logger.</source>
        <translation>Il file firmware %1 non è un&apos;immagine firmware per questo logger.</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be written.</source>
        <translation>Impossibile scrivere il backup della configurazione %1.</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Riavvio del logger</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparazione aggiornamento firmware</translation>
    </message>
    <message>
        <source>The upgrade request cannot be written to the logger.</source>
        <translation>Impossibile scrivere la richiesta di aggiornamento nel logger.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Impossibile leggere il file firmware %1.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a valid Intel HEX file.</source>
        <translation>Il file firmware %1 non è un file Intel HEX valido.</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged: its checksum does not match.</source>
        <translation>Il file firmware %1 è danneggiato: il suo checksum non corrisponde.</translation>
    </message>
    <message>
        <source>The firmware file %1 has the wrong size for a firmware image.</source>
        <translation>Il file firmware %1 ha una dimensione errata per un&apos;immagine firmware.</translation>
    </message>
    <message>
        <source>The firmware file %1 is for another logger model.</source>
        <translation>Il file firmware %1 è per un altro modello di logger.</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no firmware version for this logger model.</source>
        <translation>Il file firmware %1 non contiene alcuna versione firmware per questo modello di logger.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Caricamento firmware...</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger.</source>
        <translation>Impossibile scrivere il firmware nel logger.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Riconfigurazione del logger...</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be read; it is kept.</source>
        <translation>Impossibile leggere il backup della configurazione %1; viene conservato.</translation>
    </message>
    <message>
        <source>The configuration cannot be written back to the logger. It is kept in %1.</source>
        <translation>Impossibile riscrivere la configurazione nel logger. È conservata in %1.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Aggiornamento completato...</translation>
    </message>
    <message>
        <source>The firmware file %1 is neither an Intel HEX file (.hex) nor a firmware image (.vxf).</source>
        <translation>Il file firmware %1 non è né un file Intel HEX (.hex) né un&apos;immagine firmware (.vxf).</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Il file firmware %1 è vuoto.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: this dialog upgrades no other logger. Open it again for the logger to upgrade.</source>
        <translation>%1 è stato scollegato o chiuso: questa finestra non aggiorna nessun altro logger. Riaprila per il logger da aggiornare.</translation>
    </message>
    <message>
        <source>%1 on %2 is another unit with the same serial number: nothing is written to it.</source>
        <translation>%1 su %2 è un&apos;altra unità con lo stesso numero di serie: non vi viene scritto nulla.</translation>
    </message>
    <message>
        <source>The logger read from %1 is not %2 back from its restart: nothing was written to it. The configuration of %2 is kept in %3.</source>
        <translation>Il logger letto da %1 non è %2 tornato dal riavvio: non vi è stato scritto nulla. La configurazione di %2 è conservata in %3.</translation>
    </message>
    <message>
        <source>The upgrade request could not be taken back from %1.</source>
        <translation>Impossibile ritirare la richiesta di aggiornamento da %1.</translation>
    </message>
    <message>
        <source>The upgrade request was taken back from %1.</source>
        <translation>La richiesta di aggiornamento è stata ritirata da %1.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: every name for it in %1 is taken.</source>
        <translation>Impossibile scrivere il backup della configurazione: tutti i nomi possibili in %1 sono occupati.</translation>
    </message>
    <message>
        <source>The configuration backup %1 was changed or removed during the upgrade: the configuration written back is the one backed up, and the file was left as it is.</source>
        <translation>Il backup della configurazione %1 è stato modificato o rimosso durante l&apos;aggiornamento: la configurazione riscritta è quella salvata nel backup e il file è stato lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>The data file of %1 cannot be read: nothing was written to it.</source>
        <translation>Il file di dati di %1 non può essere letto: non vi è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 was disconnected before its configuration was written back. The configuration is kept in %2.</source>
        <translation>%1 è stato scollegato prima che la sua configurazione venisse riscritta. La configurazione è conservata in %2.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: %1</source>
        <translation>Impossibile scrivere il backup della configurazione: %1</translation>
    </message>
    <message>
        <source>The upgrade of %1 did not start: %2.</source>
        <translation>L&apos;aggiornamento di %1 non è stato avviato: %2.</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valore attuale</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>N. letture</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / Ora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Avvio / Arresto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opzioni LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostra allarmi</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alterna temp./um.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Um. grande / Temp. piccola</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Automatic save failed: </source>
        <translation>Salvataggio automatico non riuscito: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Descrizione del certificato di taratura aggiornata:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Date del certificato di taratura aggiornate:</translation>
    </message>
    <message>
        <source>An interrupted write had left the files of the logger volume %1 incomplete: they were made whole again.</source>
        <translation>Una scrittura interrotta aveva lasciato incompleti i file del volume del logger %1: sono stati completati di nuovo.</translation>
    </message>
    <message>
        <source>The recording is empty and was not saved: %1 exists already.</source>
        <translation>La registrazione è vuota e non è stata salvata: %1 esiste già.</translation>
    </message>
    <message>
        <source>The saved files %1 were kept; this download was saved as %2.</source>
        <translation>I file salvati %1 sono stati mantenuti; questo download è stato salvato come %2.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 came after its request was given up and was dropped.</source>
        <translation>La risposta del server %1 è arrivata dopo che la richiesta era stata abbandonata ed è stata scartata.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 came after its request was given up and was dropped.</source>
        <translation>La risposta del server %1 per il logger %2 è arrivata dopo che la richiesta era stata abbandonata ed è stata scartata.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be read.</source>
        <translation>Impossibile leggere il file di taratura di %1.</translation>
    </message>
    <message>
        <source>The calibration file for %1 names no valid sensor id.</source>
        <translation>Il file di taratura di %1 non indica alcun ID sensore valido.</translation>
    </message>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>ERRORE di taratura per %1: %2 punti, un logger ne contiene al massimo %3.</translation>
    </message>
    <message>
        <source>The calibration dates of %1 from the server cannot be read.</source>
        <translation>Impossibile leggere le date di taratura di %1 dal server.</translation>
    </message>
    <message>
        <source>Reply %1: %2</source>
        <translation>Risposta %1: %2</translation>
    </message>
    <message>
        <source>Logger %1, reply %2: %3</source>
        <translation>Logger %1, risposta %2: %3</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for %2 is no calibration file (plain text starting with [Settings]) and was dropped.</source>
        <translation>La risposta del server %1 per %2 non è un file di taratura (testo semplice che inizia con [Settings]) ed è stata scartata.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: it was asked for before that logger was read afresh, and the unit read since gets nothing of it.</source>
        <translation>La risposta del server %1 per il logger %2 è stata scartata: era stata richiesta prima che quel logger venisse riletto, e l&apos;unità letta da allora non ne riceve nulla.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was disconnected or closed.</source>
        <translation>La risposta del server %1 per il logger %2 è stata scartata: quel logger è stato scollegato o chiuso.</translation>
    </message>
    <message>
        <source>The file %1 held no key proving this program&apos;s interrupted writes its own; it was moved aside as %2, and a new key is kept in its place.</source>
        <translation>Il file %1 non conteneva alcuna chiave che provi che le scritture interrotte sono del programma; è stato messo da parte come %2 e al suo posto viene conservata una nuova chiave.</translation>
    </message>
    <message>
        <source>The key proving this program&apos;s interrupted writes its own cannot be kept in %1. It is held until the program ends: a write cut short from now on is not proven this program&apos;s own after a restart.</source>
        <translation>La chiave che prova che le scritture interrotte sono del programma non può essere conservata in %1. Viene tenuta fino alla chiusura del programma: una scrittura interrotta da ora in poi non potrà essere provata come sua dopo un riavvio.</translation>
    </message>
    <message>
        <source>The logger on %1 was not read: its data file %2 cannot be read.</source>
        <translation>Il logger su %1 non è stato letto: il suo file di dati %2 non può essere letto.</translation>
    </message>
    <message>
        <source>The settings store does not say whether user administration is on: it was damaged or missing. As the user folder holds users, user administration stays on and the login comes first. This was written to the audit trail.</source>
        <translation>L&apos;archivio delle impostazioni non indica se la gestione utenti è attiva: era danneggiato o mancante. Poiché la cartella degli utenti contiene utenti, la gestione utenti resta attiva e l&apos;accesso viene prima. Ciò è stato scritto nel registro di controllo.</translation>
    </message>
    <message>
        <source>The time zone the computer names (TZ=%1) is not one known here: the loggers&apos; clocks are set in the time zone %2.</source>
        <translation>Il fuso orario indicato dal computer (TZ=%1) non è noto qui: gli orologi dei logger vengono impostati sul fuso orario %2.</translation>
    </message>
    <message>
        <source>The computer names no time zone known here: the loggers&apos; clocks are set in the time zone %1.</source>
        <translation>Il computer non indica alcun fuso orario noto qui: gli orologi dei logger vengono impostati sul fuso orario %1.</translation>
    </message>
    <message>
        <source>Choose the lab&apos;s zone in File &gt; Preferences..., General tab, &quot;Time Zone:&quot;.</source>
        <translation>Scegliere il fuso orario del laboratorio in File &gt; Preferenze..., scheda Generale, &quot;Fuso orario:&quot;.</translation>
    </message>
    <message>
        <source>The logger on %1 waits until %2 on %3 is disconnected: one logger of a family is read at a time.</source>
        <translation>Il logger su %1 attende finché %2 su %3 non viene scollegato: si legge un solo logger per famiglia alla volta.</translation>
    </message>
    <message>
        <source>The download was saved as %1.</source>
        <translation>Il download è stato salvato come %1.</translation>
    </message>
    <message>
        <source>The update check failed: the server&apos;s version text %1 names no version.</source>
        <translation>Il controllo degli aggiornamenti non è riuscito: il testo di versione %1 del server non indica alcuna versione.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be updated: %2.</source>
        <translation>Impossibile aggiornare il certificato di taratura di %1: %2.</translation>
    </message>
    <message>
        <source>The update check at the server %1 failed: %2.</source>
        <translation>Il controllo degli aggiornamenti sul server %1 non è riuscito: %2.</translation>
    </message>
    <message>
        <source>The calibration coefficients for %1 could not be downloaded: %2.</source>
        <translation>Impossibile scaricare i coefficienti di taratura di %1: %2.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be downloaded: %2.</source>
        <translation>Impossibile scaricare il certificato di taratura di %1: %2.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be downloaded: %2.</source>
        <translation>Impossibile scaricare il file di taratura di %1: %2.</translation>
    </message>
    <message>
        <source>Calibration file not found on the server: %1 (%2).</source>
        <translation>File di taratura non trovato sul server: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 lies on the logger volume %2: a logger&apos;s files are its own, and no file is saved or exported onto its volume.</source>
        <translation>%1 si trova sul volume del registratore %2: i file di un registratore sono suoi, e nessun file viene salvato o esportato sul suo volume.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was renamed %3 since it was asked for, and gets nothing of it.</source>
        <translation>La risposta del server %1 per il logger %2 è stata scartata: quel logger è stato rinominato %3 dopo la richiesta e non ne riceve nulla.</translation>
    </message>
    <message>
        <source>%1 This download was saved beside it as %2.</source>
        <translation>%1 Questo download è stato salvato accanto come %2.</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Nessuna password</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Inserire la nuova password</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Confermare la nuova password</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Lunghezza massima della password: 16 caratteri</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Questo logger / file è protetto da password.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Logger %1 (%2)</source>
        <translation>Registratore %1 (%2)</translation>
    </message>
    <message>
        <source>This password is not the right one.</source>
        <translation>Questa password non è quella giusta.</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Total Records:</source>
        <translation>Totale letture:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numero viaggio:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viaggi rimanenti:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Umidità massima:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Umidità minima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Umidità media:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinetica media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcatori attivi:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata viaggio:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo entro i limiti:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Avviato il:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrestato il:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria utilizzata:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Riepilogo / Statistiche</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N. di serie sensore:</translation>
    </message>
    <message>
        <source>EL</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>EH</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALLARME</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Ora/Data (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Letture</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Umidità %R.H.</translation>
    </message>
    <message>
        <source>The logger PDF could not be drawn.</source>
        <translation>Impossibile generare il PDF del logger.</translation>
    </message>
    <message>
        <source>The logger PDF could not be written to %1.</source>
        <translation>Impossibile scrivere il PDF del logger in %1.</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Allarmi (tempo sopra / sotto gli allarmi)</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Stato allarmi / Statistiche</translation>
    </message>
    <message>
        <source>No logger PDF for this logger.</source>
        <translation>Nessun PDF del logger per questo logger.</translation>
    </message>
    <message>
        <source>Vorix Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocollo di trattamento termico antivirale Vorix    File creato:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Rapporto qualità                 File creato il:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>ora legale</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In ritardo di avvio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer di avvio</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria piena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>N. max. letture raggiunto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer di arresto</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiplo</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametro non impostato</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unità temp.:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Intervallo temp.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Intervallo um.:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervallo di campionamento:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Ritardo di avvio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di avvio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di arresto:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Um.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Fuori limiti</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Prossima taratura:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>File creato da:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Questo TakLcd, con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F), è stato tarato nella camera di taratura di Vorix.</translation>
    </message>
    <message>
        <source>This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Questo TakLcd ha un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Questo TakMu, con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F), è stato tarato nella camera di taratura di Vorix.</translation>
    </message>
    <message>
        <source>This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Questo TakMu ha un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Caratteristiche e configurazione</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Riepilogo / Statistiche         File creato il:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>L&apos;apparecchiatura di riferimento utilizzata è riferibile al National Institute of Standards and Technology. Dispositivo:</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Temp. int. multiuso</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Temp/Um multiuso</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Temp. est. multiuso</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Temp. int. monouso</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Temp/Um int. multiuso</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Logger intelligente multiuso</translation>
    </message>
    <message>
        <source>This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C (°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber.</source>
        <translation>Questo uJar, con un&apos;accuratezza di +/-0.5°C da -40°C a -10°C e di +/-0.3°C da -10°C a 80°C (+/-0.9°F da -40°F a 14°F, +/-0.6°F da 14°F a 176°F) e una risoluzione di 0.01°C (°F), è stato tarato in temperatura nella camera di taratura di Talverin Recorders.</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been tested in the environmental chamber of Vorix.</source>
        <translation>Questo TakLcd, con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F), è stato collaudato nella camera climatica di Vorix.</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurato da:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurato il:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Questo TakLcd, con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1: no font of this computer prints these letters; the PDF shows &quot;%2&quot; for each.</source>
        <translation>%1: nessun carattere di questo computer stampa queste lettere; il PDF mostra &quot;%2&quot; al posto di ciascuna.</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Production stopped: the user has no right to configure loggers.</source>
        <translation>Produzione interrotta: l&apos;utente non ha il diritto di configurare i logger.</translation>
    </message>
    <message>
        <source>Production stopped: the user logged out.</source>
        <translation>Produzione interrotta: l&apos;utente si è disconnesso.</translation>
    </message>
    <message>
        <source>Production stopped: the user was logged out automatically.</source>
        <translation>Produzione interrotta: l&apos;utente è stato disconnesso automaticamente.</translation>
    </message>
    <message>
        <source>Production log: ERROR, %1 was not configured. %2</source>
        <translation>Registro di produzione: ERRORE, %1 non è stato configurato. %2</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>In attesa del numero di serie dal codice a barre #</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Arresto di %1...</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Salva VXL</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Salva %1</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Salva il PDF del logger</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salva JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Lettura del sensore</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Questo logger non è configurato !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERRORE di temperatura = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERRORE di umidità = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Data e ora del logger=%1
errate: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Verifica della versione</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1 Logger=%2</source>
        <translation>Tipo di logger errato. Modello=%1 Logger=%2</translation>
    </message>
    <message>
        <source>Load Template: %1</source>
        <translation>Caricamento del modello: %1</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Recupero delle regolazioni di taratura dal server</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERRORE: file di taratura non trovato...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Recupero delle date di taratura</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configurazione del logger</translation>
    </message>
    <message>
        <source>Reset the Logger</source>
        <translation>Reset del logger</translation>
    </message>
    <message>
        <source>Reset Logger...</source>
        <translation>Reset del logger in corso...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>In attesa del riavvio del logger...</translation>
    </message>
    <message>
        <source>Start Double Check...</source>
        <translation>Avvio del doppio controllo...</translation>
    </message>
    <message>
        <source>Double Check (PDF) ERROR</source>
        <translation>ERRORE nel doppio controllo (PDF)</translation>
    </message>
    <message>
        <source>Double Check (VXL) ERROR</source>
        <translation>ERRORE nel doppio controllo (VXL)</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Spegnimento del logger</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>ERRORE...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Fatto...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Versione del firmware: ERRORE </translation>
    </message>
    <message>
        <source> OFF </source>
        <translation> SPENTO </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Doppio controllo: OK</translation>
    </message>
    <message>
        <source> Serial Number ERROR: no serial number is left for this month.</source>
        <translation> ERRORE numero di serie: nessun numero di serie rimasto per questo mese.</translation>
    </message>
    <message>
        <source>ERROR... </source>
        <translation>ERRORE... </translation>
    </message>
    <message>
        <source>The production folder %1 does not exist.</source>
        <translation>La cartella di produzione %1 non esiste.</translation>
    </message>
    <message>
        <source>The production folder %1 is not a folder.</source>
        <translation>La cartella di produzione %1 non è una cartella.</translation>
    </message>
    <message>
        <source>The production log %1 cannot be written.</source>
        <translation>Impossibile scrivere il registro di produzione %1.</translation>
    </message>
    <message>
        <source>No logger will be configured: %1</source>
        <translation>Nessun logger verrà configurato: %1</translation>
    </message>
    <message>
        <source>Production stopped</source>
        <translation>Produzione interrotta</translation>
    </message>
    <message>
        <source>Logger removed at %1</source>
        <translation>Logger rimosso durante %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial</source>
        <translation>Attesa del numero di serie dal codice a barre</translation>
    </message>
    <message>
        <source>Logger Serial</source>
        <translation>Numero di serie del logger</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Arresto del logger</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salva TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Verifica dell&apos;ora</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Rinomina VXL</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Caricamento del modello</translation>
    </message>
    <message>
        <source>Get Calibration</source>
        <translation>Recupero della taratura</translation>
    </message>
    <message>
        <source>Reset Logger</source>
        <translation>Reset del logger</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppio controllo</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verifica della cronologia</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Production log: ERROR, the row of %1 was not written.</source>
        <translation>Registro di produzione: ERRORE, la riga di %1 non è stata scritta.</translation>
    </message>
    <message>
        <source>No production folder is set (prodPath in the settings).</source>
        <translation>Nessuna cartella di produzione impostata (prodPath nelle impostazioni).</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time cannot be read: its PDF gives no creation time.</source>
        <translation>Impossibile leggere data e ora del logger: il suo PDF non indica l&apos;ora di creazione.</translation>
    </message>
    <message>
        <source>Production of %1 ended: %2</source>
        <translation>Produzione di %1 terminata: %2</translation>
    </message>
    <message>
        <source>Production stopped: the Template tab was left.</source>
        <translation>Produzione interrotta: la scheda &quot;Modello&quot; è stata lasciata.</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>tempo scaduto</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF gives no creation time</source>
        <translation>il PDF del logger non indica l&apos;ora di creazione</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>nessun numero di serie</translation>
    </message>
    <message>
        <source>not set into the logger</source>
        <translation>non applicata al logger</translation>
    </message>
    <message>
        <source>not run for the device name %1</source>
        <translation>non eseguito per il nome dispositivo %1</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>non trovato: %1</translation>
    </message>
    <message>
        <source>the logger was renamed %1 since it was asked for; its reply is dropped</source>
        <translation>il logger è stato rinominato %1 dopo la richiesta; la sua risposta viene scartata</translation>
    </message>
    <message>
        <source>request given up</source>
        <translation>richiesta abbandonata</translation>
    </message>
    <message>
        <source>no restart in time</source>
        <translation>nessun riavvio in tempo</translation>
    </message>
    <message>
        <source>window refresh time-out</source>
        <translation>tempo scaduto per l&apos;aggiornamento della finestra</translation>
    </message>
    <message>
        <source>%1: ERROR</source>
        <translation>%1: ERRORE</translation>
    </message>
    <message>
        <source>%1 (formerly %2)</source>
        <translation>%1 (in precedenza %2)</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Impostazioni predefinite</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Cartella principale</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Crea sottocartella per:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ora dell&apos;Est - Ontario &amp;amp; Québec - la maggior parte delle località&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Ora attuale nella località indicata:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unità di temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separatore CSV di Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Separatore decimale di Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia di attivazione MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Ritardo pulsante di avvio (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Attiva suoni</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Disattiva aggiornamento automatico</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Modulo pulsanti modello</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Modulo aggiornamento taratura</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Modulo aggiornamento date di taratura</translation>
    </message>
    <message>
        <source>Unlock user maintenance mode</source>
        <translation>Sblocca modalità manutenzione utente</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR part 11</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Al rilevamento di un logger</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Mostra scheda</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Aggiungi data e ora al nome del file.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Salva VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salva TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Apri PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salva JPG</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Colore / Spessore / Temi</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curva n. 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Allarme molto alto</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Allarme alto</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Allarme basso</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Allarme molto basso</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom adattato allo schermo</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostra tabella statistiche</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostra legende</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numero di serie (multi-link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Stile linee</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stile riempito</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opzioni dati:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Aggiungi caratteristiche</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Aggiungi allarmi</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Aggiungi statistiche</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Aggiungi dati</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Senza colori</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Testo colorato</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Sfondo colorato</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Sincr. multi-link su data e ora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Sincr. multi-link dalla prima lettura</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Colore / Spessore PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Intervalli X e Y del PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Intervallo manuale</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Prendi intervallo dal grafico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X inizio</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X fine</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y max (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y min (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y max (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opzioni PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Aggiungi i dati nel PDF generato da questa applicazione</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Apri il PDF dopo la creazione</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Taratura</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modalità dati grezzi</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T. int.=corretta / T. est.=grezza</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forza LCD acceso</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Indirizzo server CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Nome utente FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Password FTP CalCert</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Località:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Ora attuale nella località indicata: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>ora legale</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Riavviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 - Cartella principale</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 - Cartella di taratura</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>The graph does not show %1: no range was taken from it.</source>
        <translation>Il grafico non mostra %1: non ne è stato preso alcun intervallo.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: its report ranges were left as they were.</source>
        <translation>%1 è stato scollegato o chiuso: i suoi intervalli del rapporto sono rimasti invariati.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Internal T.</source>
        <translation>T. interna</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>T. esterna</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>R.H.% interna</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Allarme molto alto:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima dell&apos;allarme molto alto:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Ritardo totale prima dell&apos;allarme molto alto:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Fuori limite molto alto:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Allarme alto:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima dell&apos;allarme alto:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Ritardo totale prima dell&apos;allarme alto:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Fuori limite alto:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Allarme basso:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima dell&apos;allarme basso:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Ritardo totale prima dell&apos;allarme basso:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Fuori limite basso:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Allarme molto basso:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima dell&apos;allarme molto basso:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Ritardo totale prima dell&apos;allarme molto basso:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Fuori limite molto basso:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Allarmi (tempo sopra / sotto gli allarmi)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametro non impostato</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numero viaggio:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viaggi rimanenti:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Multiplo:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unità temp.:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Unità um.:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Intervallo temp.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Intervallo um.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totale letture:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervallo di campionamento:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Ritardo di avvio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di avvio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di arresto:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Durata registrazione:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Prossima taratura:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Caratteristiche e configurazione</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinetica media:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer di avvio</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria piena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>N. max. letture raggiunto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer di arresto</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In ritardo di avvio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcatori attivi:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata viaggio:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tempo entro i limiti:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Avviato il:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrestato il:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria utilizzata:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Scaricato il:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N. di serie sensore:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Contatore:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Riepilogo / Statistiche</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>ora legale</translation>
    </message>
</context>
<context>
    <name>CTakLcd</name>
    <message>
        <source>New file...</source>
        <translation>Nuovo file...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
</context>
<context>
    <name>CTakLcdMu</name>
    <message>
        <source>New file...</source>
        <translation>Nuovo file...</translation>
    </message>
</context>
<context>
    <name>CTakMu</name>
    <message>
        <source>New file...</source>
        <translation>Nuovo file...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Immagine:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modello n. %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Apri file</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 - Apri file modello</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La password deve contenere almeno 6 caratteri, tra cui almeno 1 cifra e 1 lettera maiuscola.</translation>
    </message>
    <message>
        <source>%1 is too large for a backup of the user folder.</source>
        <translation>%1 è troppo grande per un backup della cartella utenti.</translation>
    </message>
    <message>
        <source>The manifest (%1) is damaged.</source>
        <translation>Il manifesto (%1) è danneggiato.</translation>
    </message>
    <message>
        <source>%1 is not listed in the manifest.</source>
        <translation>%1 non è elencato nel manifesto.</translation>
    </message>
    <message>
        <source>%1 differs from the copy the manifest lists: it was changed after the backup.</source>
        <translation>%1 differisce dalla copia elencata nel manifesto: è stato modificato dopo il backup.</translation>
    </message>
    <message>
        <source>%1 is listed in the manifest but missing.</source>
        <translation>%1 è elencato nel manifesto ma manca.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is missing or cannot be read.</source>
        <translation>Il file del checksum (%1) manca o non può essere letto.</translation>
    </message>
    <message>
        <source>The files do not add up to the checksum in %1.</source>
        <translation>I file non corrispondono al checksum in %1.</translation>
    </message>
    <message>
        <source>The backup holds no user file (%1).</source>
        <translation>Il backup non contiene alcun file utenti (%1).</translation>
    </message>
    <message>
        <source>The backup has no manifest (%1).</source>
        <translation>Il backup non ha un manifesto (%1).</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) cannot be read.</source>
        <translation>Il file utenti di questo backup (%1) non può essere letto.</translation>
    </message>
    <message>
        <source>The files of the backup cannot be written into %1 (is the disk full?). The user folder keeps its earlier files: make room on the disk, then restore again.</source>
        <translation>I file del backup non possono essere scritti in %1 (il disco è pieno?). La cartella utenti conserva i file precedenti: liberate spazio sul disco, poi ripristinate di nuovo.</translation>
    </message>
    <message>
        <source>The user file cannot be written: %1
It keeps its earlier content; the last change to the users is not saved.</source>
        <translation>Impossibile scrivere il file utenti: %1
Conserva il contenuto precedente; l&apos;ultima modifica agli utenti non è salvata.</translation>
    </message>
    <message>
        <source>Securing the stored passwords of the users...</source>
        <translation>Protezione delle password memorizzate degli utenti...</translation>
    </message>
    <message>
        <source>A backup cannot replace it: move it out of the folder, or choose another folder.</source>
        <translation>Un backup non può sostituirlo: spostalo fuori dalla cartella o scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>%1 is marked read-only and is never replaced: make it writable, or move it out of the folder.</source>
        <translation>%1 è di sola lettura e non viene mai sostituito: rendetelo scrivibile, o spostatelo fuori dalla cartella.</translation>
    </message>
    <message>
        <source>%1 would stay beside the new backup, and Restore would then refuse the folder: move it out of the folder, or back up into an empty folder.</source>
        <translation>%1 resterebbe accanto al nuovo backup e il ripristino rifiuterebbe quindi la cartella: spostalo fuori dalla cartella o esegui il backup in una cartella vuota.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is damaged.</source>
        <translation>Il file del checksum (%1) è danneggiato.</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) holds no administrator who can log in.</source>
        <translation>Il file utenti di questo backup (%1) non contiene alcun amministratore che possa accedere.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nuova password di amministrazione utenti.
Inserire la vecchia password e due volte quella nuova.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Vecchia password:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>The old password is not right: type it first, then the new one.</source>
        <translation>La vecchia password non è corretta: digitarla prima, poi la nuova.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Accesso amministrazione utenti</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>CalibrationActs</name>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>ERRORE di taratura per %1: %2 punti, un logger ne contiene al massimo %3.</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Scrivi la taratura nel logger: </translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the logger during the next configuration.</source>
        <translation>Sono stati scaricati nuovi coefficienti di taratura, che verranno trasferiti nel logger alla prossima configurazione.</translation>
    </message>
    <message>
        <source>Logger: %1</source>
        <translation>Registratore: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uJar during the next configuration.
</source>
        <translation>Sono stati scaricati nuovi coefficienti di taratura, che verranno trasferiti nell&apos;uJar alla prossima configurazione.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>La nuova data di taratura è: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>La data della prossima taratura è: %1</translation>
    </message>
    <message>
        <source>%1 is not the logger shown: nothing was configured.</source>
        <translation>%1 non è il logger visualizzato: non è stato configurato nulla.</translation>
    </message>
    <message>
        <source>The logger %1 is no longer connected: nothing was written to it.</source>
        <translation>Il logger %1 non è più collegato: non vi è stato scritto nulla.</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>I nuovi coefficienti di taratura verranno trasferiti nel logger alla prossima configurazione.</translation>
    </message>
    <message>
        <source>%1 was disconnected, closed or read afresh after its dates were sent: its certificate was not asked for and nothing was configured.</source>
        <translation>%1 è stato scollegato, chiuso o riletto dopo l&apos;invio delle sue date: il suo certificato di taratura non è stato richiesto e non è stato configurato nulla.</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; no dates were sent</source>
        <translation>%1 non è un logger collegato; non è stata inviata alcuna data</translation>
    </message>
    <message>
        <source>%1 was renamed %2 after its dates were sent: the certificate of %1 was not asked for and nothing was configured.</source>
        <translation>%1 è stato rinominato %2 dopo l&apos;invio delle sue date: il certificato di taratura di %1 non è stato richiesto e non è stato configurato nulla.</translation>
    </message>
</context>
<context>
    <name>CalibrationTab</name>
    <message>
        <source>Calibration</source>
        <translation>Taratura</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Corr. attiva</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Punti di taratura (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Canc.</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Leggi, scrivi e configura</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Prossima taratura:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>N. punti:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informazioni di taratura</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Rapporto PDF</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>AutoSync</source>
        <translation>Sincr. auto</translation>
    </message>
    <message>
        <source>1st Cal.</source>
        <translation>1a tar.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Vxw Path:</source>
        <translation>Cartella Vxw:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>File rif. T:</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>File rif. U:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Cartella PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilità +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>N. punti:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Accuratezza +/-(°C)</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Pred.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Corr</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Cartella temp.:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Cartella um.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Cartella finale:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Scarica il file di taratura dal server: </translation>
    </message>
    <message>
        <source>The calibration file could not be saved in: </source>
        <translation>Impossibile salvare il file di taratura in: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 - Apri file di taratura</translation>
    </message>
    <message>
        <source>The calibration file could not be read: </source>
        <translation>Impossibile leggere il file di taratura: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Cancella la taratura dal logger: </translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 - Cartella di taratura dei logger</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 - Cartella PDF dei rapporti di taratura</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 - Apri file di taratura di riferimento</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configurazione / Allarmi</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;g&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Um. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. est.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervallo di misura</translation>
    </message>
    <message>
        <source>Logging interval: at most one day (01d 00h00m00s)</source>
        <translation>Intervallo di registrazione: al massimo un giorno (01d 00h00m00s)</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Ora di avvio auto.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Ora di arresto auto.</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Avvio man. ritardato</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;g&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;g&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Durata registrazione</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Avvio auto. a temp.</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>con ritardo</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Tasto di arresto</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Abilita riavvio manuale</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED su richiesta</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Reset manuale allarmi</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapporto qualità</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificato di taratura</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Aggiorna date di taratura</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viaggio corrente</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viaggi max. (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Prossima taratura:</translation>
    </message>
</context>
<context>
    <name>ConfigFormLook</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>G-%1</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria utilizzata:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapporto di taratura</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;g&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria utilizzata:</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Nessun viaggio ancora disponibile.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. est.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
</context>
<context>
    <name>ConfigTab</name>
    <message>
        <source>The logging interval is at most one day: it was set to one day.</source>
        <translation>L&apos;intervallo di registrazione è al massimo di un giorno: è stato impostato a un giorno.</translation>
    </message>
</context>
<context>
    <name>ConfigureRun</name>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Attenzione: sono state scelte opzioni di avvio che possono verificarsi dopo il raggiungimento dell&apos;ora di arresto automatico, che termina la registrazione.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>L&apos;ora di avvio automatico è già passata.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>L&apos;ora di arresto automatico è già passata.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configurazione logger: </translation>
    </message>
    <message>
        <source>keeping the logger PDF</source>
        <translation>conservazione del PDF del logger</translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Configurazione non riuscita: </translation>
    </message>
    <message>
        <source>writing the logger PDF</source>
        <translation>scrittura del PDF del logger</translation>
    </message>
    <message>
        <source>reading the logger PDF</source>
        <translation>lettura del PDF del logger</translation>
    </message>
    <message>
        <source>preparing the logger PDF</source>
        <translation>preparazione del PDF del logger</translation>
    </message>
    <message>
        <source>the logger&apos;s volume has no folder %1</source>
        <translation>il volume del registratore non ha la cartella %1</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>impostazione dell&apos;orologio</translation>
    </message>
    <message>
        <source>writing the configuration</source>
        <translation>scrittura della configurazione</translation>
    </message>
    <message>
        <source>copying the logger PDF</source>
        <translation>copia del PDF del logger</translation>
    </message>
    <message>
        <source>sending the logger commands</source>
        <translation>invio dei comandi al logger</translation>
    </message>
    <message>
        <source>turning the logger off</source>
        <translation>spegnimento del logger</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; nothing was written</source>
        <translation>%1 non è un logger collegato; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>%1 was not configured: the configuration of %2 is still running. Configure it again once that has ended.</source>
        <translation>%1 non è stato configurato: la configurazione di %2 è ancora in corso. Configurarlo di nuovo al suo termine.</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
</context>
<context>
    <name>DebugTab</name>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Sincr. ora</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Crea PDF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Crea dichiarazione</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Salva tutti i file</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>N. di serie:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Prendi dalla config.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Dichiarazioni a lotti</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Dichiarazione da VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Dichiarazione per lotto</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapporto qualità</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Rapporto trattamento termico</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Verifica CSV</translation>
    </message>
    <message>
        <source>No file written: the serial &quot;%1&quot; gives no file name.</source>
        <translation>Nessun file scritto: il numero di serie &quot;%1&quot; non fornisce alcun nome di file.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
</context>
<context>
    <name>FieldTextValidator</name>
    <message numerus="yes">
        <source>The field holds %n letters.</source>
        <translation>
            <numerusform>Il campo contiene %n lettera.</numerusform>
            <numerusform>Il campo contiene %n lettere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Letters left: %n.</source>
        <translation>
            <numerusform>Resta %n lettera.</numerusform>
            <numerusform>Restano %n lettere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The field holds %n bytes.</source>
        <translation>
            <numerusform>Il campo contiene %n byte.</numerusform>
            <numerusform>Il campo contiene %n byte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes left: %n.</source>
        <translation>
            <numerusform>Resta %n byte.</numerusform>
            <numerusform>Restano %n byte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n Latin letters (the Latin-1 set: A-Z, digits and Western European accented letters).</source>
        <translation>
            <numerusform>Questo campo contiene %n lettera latina (il set Latin-1: A-Z, cifre e lettere accentate dell&apos;Europa occidentale).</numerusform>
            <numerusform>Questo campo contiene %n lettere latine (il set Latin-1: A-Z, cifre e lettere accentate dell&apos;Europa occidentale).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n bytes of text: a letter takes one to four.</source>
        <translation>
            <numerusform>Questo campo contiene %n byte di testo: ogni lettera ne occupa da uno a quattro.</numerusform>
            <numerusform>Questo campo contiene %n byte di testo: ogni lettera ne occupa da uno a quattro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n letters, each with its marks.</source>
        <translation>
            <numerusform>Questo campo contiene %n lettera con i suoi segni.</numerusform>
            <numerusform>Questo campo contiene %n lettere, ciascuna con i suoi segni.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not a Latin-1 letter.</source>
        <translation>&quot;%1&quot; (%2) non è una lettera Latin-1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is printed by no font of this computer.</source>
        <translation>Nessun carattere di questo computer stampa &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is left out with the rest of its word after &quot;%3&quot; (%4).</source>
        <translation>&quot;%1&quot; (%2) è tralasciato con il resto della sua parola dopo &quot;%3&quot; (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) does not fit.</source>
        <translation>&quot;%1&quot; (%2) non ci sta.</translation>
    </message>
    <message>
        <source>Left out: &quot;%1&quot; (%2).</source>
        <translation>Tralasciato: &quot;%1&quot; (%2).</translation>
    </message>
</context>
<context>
    <name>GraphTab</name>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Aggiungi / Modifica testo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Rivalutazione</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Salva e aggiorna i dati</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Adatta zoom allo schermo</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Ripristina zoom</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Mostra legende</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostra tabella statistiche</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Cattura grafico</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Applica l&apos;intervallo del grafico al PDF della temperatura</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Applica l&apos;intervallo del grafico al PDF dell&apos;umidità</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Imposta l&apos;inizio del rapporto</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Imposta la fine del rapporto</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copia il grafico negli appunti.</translation>
    </message>
</context>
<context>
    <name>ImageField</name>
    <message>
        <source>alarm level</source>
        <translation>soglia di allarme</translation>
    </message>
    <message>
        <source>alarm delay</source>
        <translation>ritardo di allarme</translation>
    </message>
    <message>
        <source>alarm total time</source>
        <translation>tempo totale di allarme</translation>
    </message>
    <message>
        <source>alarm and calibration switches</source>
        <translation>interruttori di allarme e taratura</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte n. %1</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>nome del dispositivo</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>numero di serie</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descrizione</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <source>calibration date</source>
        <translation>data di taratura</translation>
    </message>
    <message>
        <source>calibration due date</source>
        <translation>data della prossima taratura</translation>
    </message>
    <message>
        <source>start and stop options</source>
        <translation>opzioni di avvio e arresto</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opzioni</translation>
    </message>
    <message>
        <source>recording interval</source>
        <translation>intervallo di registrazione</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>ritardo di avvio</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>ritardo di arresto</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>ora di avvio</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>ora di arresto</translation>
    </message>
    <message>
        <source>start temperature delay</source>
        <translation>ritardo della temperatura di avvio</translation>
    </message>
    <message>
        <source>start temperature</source>
        <translation>temperatura di avvio</translation>
    </message>
</context>
<context>
    <name>JournalNotice</name>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but this installation cannot prove that it wrote it (its key was lost, or another installation wrote it).</source>
        <translation>%1 registra una scrittura di file di questo programma che è stata interrotta, ma questa installazione non può provare di averla scritta (la sua chiave è andata persa, oppure l&apos;ha scritta un&apos;altra installazione).</translation>
    </message>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but the files it names were changed since.</source>
        <translation>%1 registra una scrittura di file di questo programma che è stata interrotta, ma i file che nomina sono stati modificati da allora.</translation>
    </message>
    <message>
        <source>%1 bears the name of a journal of this program, but it is none that this program can follow.</source>
        <translation>%1 porta il nome di un giornale di questo programma, ma non è nessuno che questo programma possa seguire.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its earlier content.</source>
        <translation>%1 mancava: è stato rimesso al suo posto da %2, che conteneva il suo contenuto precedente.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its new content.</source>
        <translation>%1 mancava: è stato rimesso al suo posto da %2, che conteneva il suo contenuto nuovo.</translation>
    </message>
    <message>
        <source>The earlier content of %1 is kept in %2.</source>
        <translation>Il contenuto precedente di %1 è conservato in %2.</translation>
    </message>
    <message>
        <source>Nothing was changed: the journal and every temporary file beside it were kept.</source>
        <translation>Non è stato modificato nulla: il giornale e tutti i file temporanei accanto a esso sono stati conservati.</translation>
    </message>
    <message>
        <source>Nothing else was changed: the journal and the other temporary files beside it were kept.</source>
        <translation>Non è stato modificato nient&apos;altro: il giornale e gli altri file temporanei accanto a esso sono stati conservati.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is.</source>
        <translation>%1 è stato modificato dopo l&apos;interruzione della scrittura ed è stato lasciato così com&apos;è.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is; the copy that write was to put in its place is kept in %2.</source>
        <translation>%1 è stato modificato dopo l&apos;interruzione della scrittura ed è stato lasciato così com&apos;è; la copia che quella scrittura doveva mettere al suo posto è conservata in %2.</translation>
    </message>
    <message>
        <source>%1 More journals that are not followed were found and left alone: %2.</source>
        <translation>%1 Sono stati trovati altri giornali che non vengono seguiti, lasciati come sono: %2.</translation>
    </message>
    <message>
        <source>Its files were not looked at: the journals of its folder that this installation cannot prove its own took all the time the folder may take.</source>
        <translation>I suoi file non sono stati esaminati: i giornali della sua cartella che questa installazione non può provare come propri hanno occupato tutto il tempo che la cartella può richiedere.</translation>
    </message>
    <message>
        <source>%1 is missing: no copy of it would make the files of the write all earlier or all new, so it was not put back.</source>
        <translation>%1 manca: nessuna sua copia renderebbe i file della scrittura tutti precedenti o tutti nuovi, quindi non è stato rimesso al suo posto.</translation>
    </message>
    <message>
        <source>The new content of %1 is kept in %2.</source>
        <translation>Il contenuto nuovo di %1 è conservato in %2.</translation>
    </message>
    <message>
        <source>%1 holds the earlier content of a file of this program whose write was cut short, but no journal names it (the journal was removed): the files of that write may be a mix of earlier and new ones.</source>
        <translation>%1 contiene il contenuto precedente di un file di questo programma la cui scrittura è stata interrotta, ma nessun registro lo nomina (il registro è stato rimosso): i file di quella scrittura possono essere un misto di precedenti e nuovi.</translation>
    </message>
    <message>
        <source>Nothing was changed: every temporary file beside it was kept.</source>
        <translation>Non è stato modificato nulla: ogni file temporaneo accanto è stato mantenuto.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>The logger PDF could not be read.</source>
        <translation>Impossibile leggere il PDF del logger.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders as written.</source>
        <translation>Il PDF del logger non contiene i segnaposto previsti.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders: the %1 &quot;%2&quot; reads as one.</source>
        <translation>Il PDF del logger non contiene i suoi segnaposto: %1 &quot;%2&quot; viene letto come uno di essi.</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>nome del dispositivo</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>numero di serie</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descrizione</translation>
    </message>
    <message>
        <source>The logger PDF could not be written.</source>
        <translation>Impossibile scrivere il PDF del logger.</translation>
    </message>
</context>
<context>
    <name>LoginGate</name>
    <message>
        <source>You will be logged out when the firmware upgrade has ended.</source>
        <translation>Verrai disconnesso al termine dell&apos;aggiornamento del firmware.</translation>
    </message>
    <message>
        <source>You will be logged out when the logger&apos;s configuration has ended.</source>
        <translation>Verrai disconnesso al termine della configurazione del logger.</translation>
    </message>
    <message>
        <source>You will be logged out when the production has finished the logger in hand.</source>
        <translation>Verrai disconnesso quando la produzione avrà terminato il logger in corso.</translation>
    </message>
    <message>
        <source>The user file ended early: %1 of the users it counts are missing.
Check the list of users; a backup of the user folder can bring missing ones back.</source>
        <translation>Il file utenti è terminato prima del previsto: mancano %1 degli utenti che conta.
Controllate l&apos;elenco degli utenti; un backup della cartella utenti può recuperare quelli mancanti.</translation>
    </message>
    <message>
        <source>Type the old password, then the new one twice, the same both times.</source>
        <translation>Digitare la vecchia password, poi due volte la nuova, uguale entrambe le volte.</translation>
    </message>
    <message>
        <source>The new password must differ from the previous one.</source>
        <translation>La nuova password deve essere diversa dalla precedente.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utente: %3 (n. %4)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Rivalutazione</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Data logger / File</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Elenco dispositivi</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>TakLcd</source>
        <translation>TakLcd</translation>
    </message>
    <message>
        <source>Create new TakLcd file</source>
        <translation>Crea nuovo file TakLcd</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Create new Tor file</source>
        <translation>Crea nuovo file Tor</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Carica modello</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Salva testo</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Salva file di testo</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Salva Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Salva file Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Salva file PDF</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>uJar</source>
        <translation>uJar</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Chiudi questo file</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Chiudi tutti i file</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programma logger</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapporto di taratura</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Leggi date di taratura</translation>
    </message>
    <message>
        <source>TakLcdMu</source>
        <translation>TakLcdMu</translation>
    </message>
    <message>
        <source>TakMu</source>
        <translation>TakMu</translation>
    </message>
    <message>
        <source>TakLcdMuH</source>
        <translation>TakLcdMuH</translation>
    </message>
    <message>
        <source>TakMuH</source>
        <translation>TakMuH</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Create new Tak file</source>
        <translation>Crea nuovo file Tak</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Attiva tutte le correzioni di taratura</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Azzera tutte le correzioni di taratura</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Attiva tutte le prime tarature</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Azzera tutte le prime tarature</translation>
    </message>
    <message>
        <source>TakLcdMuE</source>
        <translation>TakLcdMuE</translation>
    </message>
    <message>
        <source>TakLcdMuEL</source>
        <translation>TakLcdMuEL</translation>
    </message>
    <message>
        <source>PendraSu</source>
        <translation>PendraSu</translation>
    </message>
    <message>
        <source>PendraMu</source>
        <translation>PendraMu</translation>
    </message>
    <message>
        <source>uJar11</source>
        <translation>uJar11</translation>
    </message>
    <message>
        <source>uJar36</source>
        <translation>uJar36</translation>
    </message>
    <message>
        <source>Get Calibration from Cloud</source>
        <translation>Scarica taratura dal cloud</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Apri file di taratura</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Scheda Produzione</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Esporta lotto in Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Esporta lotto in testo</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Esporta lotto in PDF</translation>
    </message>
    <message>
        <source>PendraMuTH</source>
        <translation>PendraMuTH</translation>
    </message>
    <message>
        <source>PendraRu</source>
        <translation>PendraRu</translation>
    </message>
    <message>
        <source>PendraRuTH</source>
        <translation>PendraRuTH</translation>
    </message>
    <message>
        <source>User / Admin Backup</source>
        <translation>Backup Utenti / Admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Ripristino Utenti / Admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Pendra</source>
        <translation>Pendra</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Questa cartella principale non esiste: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Pronto, scollegare il logger: </translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to the logger.</source>
        <translation>Impossibile copiare %1 nel logger.</translation>
    </message>
    <message>
        <source>Could not set the logger&apos;s clock.</source>
        <translation>Impossibile impostare l&apos;orologio del logger.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: nothing was written to it.</source>
        <translation>%1 è stato scollegato o chiuso: non vi è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1: these fields changed meanwhile and keep their new value; what you entered in them was not written: %2</source>
        <translation>%1: questi campi sono cambiati nel frattempo e mantengono il nuovo valore; quanto inserito in essi non è stato scritto: %2</translation>
    </message>
    <message>
        <source>The settings store held damaged values for these preferences; their defaults were taken:
%1</source>
        <translation>L&apos;archivio delle impostazioni conteneva valori danneggiati per queste preferenze; sono stati presi i valori predefiniti:
%1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>È disponibile questa nuova versione: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Eseguire questo aggiornamento?</translation>
    </message>
    <message>
        <source>To upgrade to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start an upgrade itself.</source>
        <translation>Per passare alla versione %1, installarla dai pacchetti della propria distribuzione o dalla release del progetto. Il programma non scarica né avvia da sé alcun aggiornamento.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: %2 is shown now.</source>
        <translation>%1 è stato scollegato o chiuso: ora viene mostrato %2.</translation>
    </message>
    <message>
        <source>The settings store %1 cannot be written (is its disk full?). These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Impossibile scrivere l&apos;archivio delle impostazioni %1 (il disco è pieno?). Queste preferenze non sono state conservate e il prossimo avvio non le troverà:
%2</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: neither updates nor the calibration certificates of the loggers plugged can be fetched. To work without the server, tick %2.</source>
        <translation>Il server %1 non è raggiungibile: non è possibile ottenere né gli aggiornamenti né i certificati di taratura dei logger collegati. Per lavorare senza il server, selezionare %2.</translation>
    </message>
    <message>
        <source>The settings store %1 would hold more than the 1 MB that is read of it (other programs&apos; keys fill it), and keeps its earlier content. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>L&apos;archivio delle impostazioni %1 supererebbe l&apos;1 MB che ne viene letto (lo riempiono chiavi di altri programmi) e conserva il contenuto precedente. Queste preferenze non sono state conservate e il prossimo avvio non le troverà:
%2</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>L&apos;archivio delle impostazioni %1 non è stato né letto né spostato da parte. Queste preferenze non sono state conservate e il prossimo avvio non le troverà:
%2</translation>
    </message>
    <message>
        <source>The server offers version %1, older than this version %2.
Do you want to change to the older version?</source>
        <translation>Il server offre la versione %1, precedente a questa versione %2.
Passare alla versione precedente?</translation>
    </message>
    <message>
        <source>To change to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start another version itself.</source>
        <translation>Per passare alla versione %1, installarla dai pacchetti della propria distribuzione o dalla release del progetto. Il programma non scarica né avvia da sé un&apos;altra versione.</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved: %2</source>
        <translation>Nulla dello scaricamento di %1 è stato salvato: %2</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved. Choose another folder as &quot;%2&quot; in %3, or connect the drive that holds this one; then save the download with %4.</source>
        <translation>Nulla dello scaricamento di %1 è stato salvato. Scegliere un&apos;altra cartella come &quot;%2&quot; in %3, oppure collegare l&apos;unità che contiene questa; poi salvare lo scaricamento con %4.</translation>
    </message>
    <message>
        <source>%1 is shown now in place of %2.</source>
        <translation>Ora viene mostrato %1 al posto di %2.</translation>
    </message>
</context>
<context>
    <name>OpenActs</name>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Apri file</translation>
    </message>
    <message>
        <source>The template %1 is for model %2, but %3 is model %4: nothing was loaded.</source>
        <translation>Il modello %1 è per il tipo %2, ma %3 è del tipo %4: non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>A logger is being configured: no template was loaded into %1.</source>
        <translation>Un logger è in fase di configurazione: nessun modello è stato caricato in %1.</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>Non aperto: %1</translation>
    </message>
    <message>
        <source>Nothing was loaded: %1</source>
        <translation>Non è stato caricato nulla: %1</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produzione a lotti</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Cartella di produzione</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Abilita lettore di codici a barre</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Arresta il logger</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Salva VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salva TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Salva il PDF del logger</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salva JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Verifica versione firmware</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Leggi sensore (min/max, T/U)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Verifica data e ora &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Spegni il logger</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Cancella taratura</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Scarica taratura dal server</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Rinomina VXL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppio controllo</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verifica cronologia</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configura il logger</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Not available: no production history or rename list is kept.</source>
        <translation>Non disponibile: non viene conservata alcuna cronologia di produzione né elenco di ridenominazione.</translation>
    </message>
    <message>
        <source>Serial Number ERROR: no serial number is left for this month.</source>
        <translation>ERRORE numero di serie: nessun numero di serie rimasto per questo mese.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Apri file</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 - Cartella principale</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 - Apri file modello</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>%1 holds the program&apos;s own files (users, audit trail, settings or a backup of them): no file is saved or exported there.</source>
        <translation>%1 contiene i file propri del programma (utenti, registro di controllo, impostazioni o un loro backup): lì non viene salvato né esportato alcun file.</translation>
    </message>
    <message>
        <source>%1 holds other files. A backup goes into an empty folder of its own (or the folder of an earlier backup): no file is saved into a backup&apos;s folder afterwards.</source>
        <translation>%1 contiene altri file. Un backup va in una cartella vuota a sé (o nella cartella di un backup precedente): in seguito nessun file viene salvato nella cartella di un backup.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Umidità interna (%RH)</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Umidità (%RH)</translation>
    </message>
</context>
<context>
    <name>ReadingText</name>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 manca.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is never followed.</source>
        <translation>%1 è un collegamento simbolico, che non viene mai seguito.</translation>
    </message>
    <message>
        <source>%1 is a FIFO, a socket or a device, which is never read.</source>
        <translation>%1 è una FIFO, un socket o un dispositivo, che non viene mai letto.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 è una cartella, non un file.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 è un file, non una cartella.</translation>
    </message>
    <message>
        <source>%1 is larger than any file of its kind.</source>
        <translation>%1 è più grande di qualsiasi file del suo tipo.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 non può essere letto.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: a folder on its way is none (a file, a link that leads nowhere or a loop of links stands there).</source>
        <translation>%1 non è raggiungibile: una cartella lungo il percorso non è una cartella (al suo posto c&apos;è un file, un collegamento che non porta da nessuna parte o un ciclo di collegamenti).</translation>
    </message>
    <message>
        <source>%1 was not read: the reading was stopped.</source>
        <translation>%1 non è stato letto: la lettura è stata interrotta.</translation>
    </message>
</context>
<context>
    <name>ReassessmentGroup</name>
    <message>
        <source>%1 does not hold the recording of %2: it was not read.</source>
        <translation>%1 non contiene la registrazione di %2: non è stato letto.</translation>
    </message>
    <message>
        <source>The recording of %1 was not read again: %2 no longer holds it.</source>
        <translation>La registrazione di %1 non è stata riletta: %2 non la contiene più.</translation>
    </message>
    <message>
        <source>%1 holds no readings: there is nothing to reassess.</source>
        <translation>%1 non contiene letture: non c&apos;è nulla da rivalutare.</translation>
    </message>
</context>
<context>
    <name>SaveActs</name>
    <message>
        <source>the folder does not exist</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>la cartella non è scrivibile</translation>
    </message>
    <message>
        <source>the name is a symbolic link, which is never followed</source>
        <translation>il nome è un collegamento simbolico, che non viene mai seguito</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Salvato:</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>every copy of this name is taken</source>
        <translation>tutte le copie di questo nome sono già occupate</translation>
    </message>
    <message>
        <source>(%1 holds another recording and was kept)</source>
        <translation>(%1 contiene un&apos;altra registrazione ed è stato mantenuto)</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;File di testo (*.txt);;File Excel (*.csv);;File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 - Salva file con nome...</translation>
    </message>
    <message>
        <source>the selection changed meanwhile: %1 was disconnected, closed or read afresh</source>
        <translation>la selezione è cambiata nel frattempo: %1 è stato scollegato, chiuso o riletto</translation>
    </message>
    <message>
        <source>no file of this type can be written</source>
        <translation>nessun file di questo tipo può essere scritto</translation>
    </message>
    <message>
        <source>No PDF viewer could be started for %1</source>
        <translation>Impossibile avviare un visualizzatore PDF per %1</translation>
    </message>
    <message>
        <source>%1 holds this recording already: nothing was written.</source>
        <translation>%1 contiene già questa registrazione: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>(%1 holds this recording with a note or a configuration of its own and was kept)</source>
        <translation>(%1 contiene questa registrazione con una nota o una configurazione proprie ed è stato mantenuto)</translation>
    </message>
    <message>
        <source>it changed since it was opened (it holds another recording, or a note of its own) and was kept as it is. File &gt; Save saves the note with this recording into the output folder.</source>
        <translation>è cambiato da quando è stato aperto (contiene un&apos;altra registrazione, o una nota propria) ed è stato mantenuto così com&apos;è. File &gt; Salva salva la nota con questa registrazione nella cartella di output.</translation>
    </message>
    <message>
        <source>(%1 It was left as it is.)</source>
        <translation>(%1 È stato lasciato così com&apos;è.)</translation>
    </message>
</context>
<context>
    <name>SecondInstance</name>
    <message>
        <source>Talverin Manager is already running.</source>
        <translation>Talverin Manager è già in esecuzione.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created, as its folder may not be written to.</source>
        <translation>Talverin Manager non può avviarsi: il file di blocco %1 non può essere creato, perché la sua cartella non è scrivibile.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created or written. Check that the disk is not full and that its folder exists.</source>
        <translation>Talverin Manager non può avviarsi: il file di blocco %1 non può essere creato o scritto. Verificate che il disco non sia pieno e che la sua cartella esista.</translation>
    </message>
</context>
<context>
    <name>ServerAnswer</name>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connessione rifiutata</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>stato HTTP %1</translation>
    </message>
    <message>
        <source>HTTP status %1, not what was asked for</source>
        <translation>stato HTTP %1, ma non ciò che era stato chiesto</translation>
    </message>
    <message>
        <source>no HTTP reply</source>
        <translation>non è una risposta HTTP</translation>
    </message>
    <message>
        <source>reply broken off</source>
        <translation>risposta interrotta</translation>
    </message>
    <message>
        <source>reply larger than %1 KB</source>
        <translation>risposta più grande di %1 KB</translation>
    </message>
    <message>
        <source>reply unreadable</source>
        <translation>risposta illeggibile</translation>
    </message>
    <message>
        <source>reply not in time</source>
        <translation>risposta non arrivata in tempo</translation>
    </message>
</context>
<context>
    <name>ShortDataFile</name>
    <message>
        <source>%1 is shorter than any %2 data file (%3 bytes, where every one holds at least %4): it may be damaged.</source>
        <translation>%1 è più corto di qualsiasi file di dati %2 (%3 byte, mentre ognuno ne contiene almeno %4): potrebbe essere danneggiato.</translation>
    </message>
</context>
<context>
    <name>TemplateTab</name>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>The template file cannot be read: %1</source>
        <translation>Impossibile leggere il file modello: %1</translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Pronto: collegare un %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Pronto: collegare un logger...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Selezionare un modello</translation>
    </message>
    <message>
        <source>A template button configures loggers: %1</source>
        <translation>Un pulsante modello configura i logger: %1</translation>
    </message>
</context>
<context>
    <name>UserFolderBackup</name>
    <message>
        <source>Restore: name and password of an administrator of the backup</source>
        <translation>Ripristino: nome e password di un amministratore del backup</translation>
    </message>
    <message>
        <source>No administrator of the backup was given.</source>
        <translation>Non è stato indicato alcun amministratore del backup.</translation>
    </message>
    <message>
        <source>%1 is not an active administrator of this backup, or the password is wrong.
Only an administrator of the backup may restore it here: ask one to give their name and password.</source>
        <translation>%1 non è un amministratore attivo di questo backup, oppure la password è errata.
Solo un amministratore del backup può ripristinarlo qui: chiedete a uno di loro di inserire nome e password.</translation>
    </message>
    <message>
        <source>The user file cannot be read. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Il file degli utenti non può essere letto. È stato conservato come:
%1
Nessuno può accedere finché un amministratore non ripristina un backup della cartella degli utenti.</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Ripristina backup...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 - Cartella di destinazione del backup</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Backup non riuscito.
Errore</translation>
    </message>
    <message>
        <source>Backup cancelled.
No backup was written into %1.</source>
        <translation>Backup annullato.
Nessun backup è stato scritto in %1.</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>Backup eseguito.
%1
Riuscito</translation>
    </message>
    <message>
        <source>The folder keeps its earlier files. Check that it may be written to and that the disk is not full.</source>
        <translation>La cartella conserva i file precedenti. Verificate che sia scrivibile e che il disco non sia pieno.</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 - Cartella di ripristino</translation>
    </message>
    <message>
        <source>Restore cancelled.
Nothing was restored.</source>
        <translation>Ripristino annullato.
Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>This backup has no manifest: its files cannot be checked. Restore anyway?</source>
        <translation>Questo backup non ha un manifesto: i suoi file non possono essere verificati. Ripristinare comunque?</translation>
    </message>
    <message>
        <source>Choose another backup: a folder this program wrote, with its files as they were written.</source>
        <translation>Scegliete un altro backup: una cartella scritta da questo programma, con i file così come sono stati scritti.</translation>
    </message>
    <message>
        <source>Restore Failed.</source>
        <translation>Ripristino non riuscito.</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success</source>
        <translation>Ripristino eseguito.
%1
Riuscito</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Riavviare l&apos;applicazione...</translation>
    </message>
    <message>
        <source>The users cannot be read: %1
Nobody can log in until %2 is the folder that holds them.</source>
        <translation>Gli utenti non possono essere letti: %1
Nessuno può accedere finché %2 non è la cartella che li contiene.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but its check was cancelled: whether Restore takes it is not known.</source>
        <translation>Il backup è stato scritto in %1, ma la sua verifica è stata annullata: non si sa se il ripristino lo accetta.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but Restore would refuse it: %2</source>
        <translation>Il backup è stato scritto in %1, ma il ripristino lo rifiuterebbe: %2</translation>
    </message>
    <message>
        <source>The user file holds no administrator who can log in, so nobody could manage the users. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Il file degli utenti non contiene alcun amministratore che possa accedere, quindi nessuno potrebbe gestire gli utenti. È stato conservato come:
%1
Nessuno può accedere finché un amministratore non ripristina un backup della cartella degli utenti.</translation>
    </message>
    <message>
        <source>The user file is missing, and its copy could not be put back in its place:
%1
Nobody can log in until it is put back (check that the user folder may be written to, then start again) or an administrator restores a backup of the user folder.</source>
        <translation>Il file degli utenti manca, e la sua copia non è stata rimessa al suo posto:
%1
Nessuno può accedere finché non vi viene rimessa (verificare che nella cartella degli utenti si possa scrivere, poi riavviare) o un amministratore non ripristina un backup della cartella degli utenti.</translation>
    </message>
</context>
<context>
    <name>UsersTab</name>
    <message>
        <source>User / Admin</source>
        <translation>Utente / Admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La password deve contenere almeno 6 caratteri, tra cui almeno 1 cifra e 1 lettera maiuscola.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Ripeti la password:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID dipendente:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Scadenza account:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Scadenza password (giorni):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Livello di accesso:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visualizzatore</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Attivo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Dopo la scadenza della password, l&apos;account può essere sbloccato da:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tempo prima del logout (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Aggiungi messaggio all&apos;audit trail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audit trail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Attenzione!

Password errata, riprovare...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Questo nome utente è già in uso: </translation>
    </message>
    <message>
        <source>The last administrator who can log in must stay one.</source>
        <translation>Deve restare almeno un amministratore che possa accedere.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be deactivated.</source>
        <translation>L&apos;ultimo amministratore che può accedere non può essere disattivato.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be removed.</source>
        <translation>L&apos;ultimo amministratore che può accedere non può essere rimosso.</translation>
    </message>
    <message>
        <source>The user who is logged in cannot be removed.</source>
        <translation>L&apos;utente connesso non può essere rimosso.</translation>
    </message>
    <message>
        <source>The automatic logout needs a time of at least 1 minute.</source>
        <translation>Il logout automatico richiede un tempo di almeno 1 minuto.</translation>
    </message>
    <message>
        <source>(The first %1 bytes of this day are not shown here; the whole trail is in %2)</source>
        <translation>(I primi %1 byte di questo giorno non sono mostrati qui; l&apos;intera traccia si trova in %2)</translation>
    </message>
    <message>
        <source>The account cannot end at %1: that time has passed. It still ends at %2.</source>
        <translation>L'account non può scadere il %1: quel momento è già passato. Scade ancora il %2.</translation>
    </message>
    <message>
        <source>A user keeps at least one access level, so %1 stays ticked. Tick the level the user is to have first, then untick %1.</source>
        <translation>Un utente mantiene almeno un livello di accesso, quindi %1 resta selezionato. Seleziona prima il livello che l'utente deve avere, poi deseleziona %1.</translation>
    </message>
</context>
</TS>
