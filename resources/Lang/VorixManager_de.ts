<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessRights</name>
    <message>
        <source>Nobody is logged in.</source>
        <translation>Niemand ist angemeldet.</translation>
    </message>
    <message>
        <source>Your access level does not allow opening or closing files.</source>
        <translation>Ihre Zugriffsebene erlaubt das Öffnen oder Schließen von Dateien nicht.</translation>
    </message>
    <message>
        <source>Your access level does not allow saving files.</source>
        <translation>Ihre Zugriffsebene erlaubt das Speichern von Dateien nicht.</translation>
    </message>
    <message>
        <source>Your access level does not allow exporting files.</source>
        <translation>Ihre Zugriffsebene erlaubt das Exportieren von Dateien nicht.</translation>
    </message>
    <message>
        <source>Your access level does not allow configuring loggers.</source>
        <translation>Ihre Zugriffsebene erlaubt das Konfigurieren von Loggern nicht.</translation>
    </message>
    <message>
        <source>This needs the administrator access level.</source>
        <translation>Dafür ist die Zugriffsebene Administrator nötig.</translation>
    </message>
</context>
<context>
    <name>AlarmOrder</name>
    <message>
        <source>the alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5)</source>
        <translation>die Alarmstufen von %1 sind nicht in der richtigen Reihenfolge: %2 (%3) muss über %4 (%5) liegen</translation>
    </message>
</context>
<context>
    <name>AuditTrail</name>
    <message>
        <source>The audit trail cannot be written: %1</source>
        <translation>Der Audit-Trail kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>BackupFolderWait</name>
    <message>
        <source>Reading the backup folder...</source>
        <translation>Der Sicherungsordner wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Monaco&apos;; font-size:12pt;&quot;&gt;1.05.24 - 10/07/2017: Erste öffentliche Version: Download, Grafik und Datentabelle von TakLcd-Loggern&lt;br /&gt;1.05.27 - 10/21/2017: Text- und CSV-Export; Trennzeichen und Dezimalzeichen in den Einstellungen&lt;br /&gt;1.05.30 - 11/04/2017: PDF-Datenbericht mit Übersicht, Grafik und Statistik&lt;br /&gt;1.05.33 - 11/18/2017: TakLcdMu-Logger: Feuchtekurve und Alarme&lt;br /&gt;1.05.36 - 12/02/2017: Geräteliste mit mehreren Loggern gleichzeitig&lt;br /&gt;1.06.01 - 12/16/2017: Mittlere kinetische Temperatur in der Statistik&lt;br /&gt;1.06.04 - 12/30/2017: Automatisches Speichern eines ausgelesenen Loggers&lt;br /&gt;1.06.07 - 01/13/2018: Register Konfiguration: Start- und Stoppoptionen&lt;br /&gt;1.06.10 - 01/27/2018: Alarmverzögerungen und Summen je Stufe&lt;br /&gt;1.06.13 - 02/10/2018: Grafikdesigns und -farben in den Einstellungen&lt;br /&gt;1.07.01 - 02/24/2018: Schnelleres Auslesen von Loggern mit vollem Speicher&lt;br /&gt;1.07.04 - 03/10/2018: Loggeruhr in der gewählten Zeitzone gestellt&lt;br /&gt;1.07.07 - 03/24/2018: Unterordner nach Datum, Seriennummer, Name oder Beschreibung&lt;br /&gt;1.07.10 - 04/07/2018: oTub-Logger: zwei Temperaturkanäle&lt;br /&gt;1.07.13 - 04/21/2018: Passwortschutz für Logger und Dateien&lt;br /&gt;1.08.01 - 05/05/2018: Statistiktabelle neben der Grafik&lt;br /&gt;1.08.04 - 05/19/2018: Zoom-Statistik und Minimum-/Maximum-Markierungen&lt;br /&gt;1.08.07 - 06/02/2018: Logger-PDF-Vorlage bei der Konfiguration geschrieben&lt;br /&gt;1.08.10 - 06/16/2018: Firmware-Aktualisierung von TakLcd-Loggern&lt;br /&gt;1.08.13 - 06/30/2018: Die Firmware-Aktualisierung behält die Konfiguration des Loggers&lt;br /&gt;1.09.01 - 07/14/2018: Messwertseiten im PDF-Bericht&lt;br /&gt;1.09.04 - 07/28/2018: Lesezeichen in der Grafik und im Bericht&lt;br /&gt;1.09.07 - 08/11/2018: Mehrlogger-Grafik nach Datum und Uhrzeit synchronisiert&lt;br /&gt;1.09.10 - 08/25/2018: Mehrlogger-Grafik ab dem ersten Messwert synchronisiert&lt;br /&gt;1.09.13 - 09/08/2018: Update-Prüfung beim Start, abschaltbar&lt;br /&gt;1.10.01 - 09/22/2018: Chinesische und japanische Beschriftungen im PDF-Bericht&lt;br /&gt;1.10.04 - 10/06/2018: Dänische, deutsche, französische und niederländische Übersetzung&lt;br /&gt;1.10.07 - 10/20/2018: Italienische, polnische, portugiesische und spanische Übersetzung&lt;br /&gt;1.10.10 - 11/03/2018: Vietnamesische Übersetzung&lt;br /&gt;1.11.01 - 11/17/2018: TakMu-Logger: Temperatur und Feuchte&lt;br /&gt;1.11.04 - 12/01/2018: LCD-Menüoptionen von TakLcdMu-Loggern&lt;br /&gt;1.11.07 - 12/15/2018: Vorlagenschaltflächen für wiederkehrende Konfigurationen&lt;br /&gt;1.11.10 - 12/29/2018: Vorlagenverwaltung mit eigenem Passwort&lt;br /&gt;1.12.01 - 01/12/2019: Kalibrierkoeffizienten für oTub-Logger heruntergeladen&lt;br /&gt;1.12.04 - 01/27/2019: Link zum Kalibrierzertifikat im PDF-Bericht&lt;br /&gt;1.12.07 - 02/10/2019: Neubewertung der Alarme über ein gewähltes Zeitfenster&lt;br /&gt;1.12.10 - 02/24/2019: Text zur Grafik einer gespeicherten Datei hinzugefügt&lt;br /&gt;1.13.01 - 03/10/2019: JPG-Bild der Grafik mit den anderen Dateien gespeichert&lt;br /&gt;1.13.04 - 03/24/2019: Kopie der Grafik in die Zwischenablage&lt;br /&gt;1.13.07 - 04/07/2019: Startknopfverzögerung für TakLcdMu-Logger&lt;br /&gt;1.13.10 - 04/21/2019: Fahrtenzähler im Register Konfiguration&lt;br /&gt;1.14.01 - 05/05/2019: Batteriestand der angeschlossenen Logger angezeigt&lt;br /&gt;1.14.04 - 05/19/2019: Legende in der Grafik verschiebbar&lt;br /&gt;1.14.07 - 06/02/2019: Genauigkeitserklärung für die Produktion&lt;br /&gt;1.14.10 - 06/16/2019: Produktionsprotokoll pro Jahr&lt;br /&gt;1.15.01 - 06/30/2019: Benutzerverwaltung mit Zugriffsstufen&lt;br /&gt;1.15.04 - 07/14/2019: Täglicher Audit-Trail der Benutzeraktionen&lt;br /&gt;1.15.07 - 07/28/2019: Automatische Abmeldung nach einer eingestellten Zeit&lt;br /&gt;1.15.10 - 08/11/2019: Sicherung und Wiederherstellung der Benutzerdateien&lt;br /&gt;1.16.01 - 08/25/2019: Passwortregeln und erzwungene Passwortänderung&lt;br /&gt;1.16.04 - 09/08/2019: Schnelleres Zeichnen langer Aufzeichnungen&lt;br /&gt;1.16.07 - 09/22/2019: Farben der Datentabelle für Alarmwerte&lt;br /&gt;1.16.10 - 10/06/2019: Fahrenheit in Grafik, Tabellen und Berichten&lt;br /&gt;1.17.01 - 10/20/2019: Zeitzonen mit halben und viertel Stunden&lt;br /&gt;1.17.04 - 11/03/2019: PDF nach dem Speichern auf Wunsch geöffnet&lt;br /&gt;1.17.07 - 11/17/2019: Verbesserte Erkennung der Logger-Laufwerke&lt;br /&gt;1.17.10 - 12/01/2019: Aktualisierung des Kalibrierdatums vom Zertifikatsserver&lt;br /&gt;1.18.01 - 12/15/2019: Bericht zum Wärmebehandlungsprotokoll&lt;br /&gt;1.18.04 - 12/29/2019: Qualitätsbericht für Produktionschargen&lt;br /&gt;1.18.07 - 01/12/2020: Firmware-Dateien im Intel-HEX- oder Image-Format&lt;br /&gt;1.18.10 - 01/26/2020: Firmware-Aktualisierung von TakLcdMu- und TakMu-Loggern&lt;br /&gt;1.19.01 - 02/09/2020: Firmware-Aktualisierung von oTub-Loggern&lt;br /&gt;1.19.04 - 02/23/2020: Logger-PDF mit Feuchtegrafik&lt;br /&gt;1.19.07 - 03/08/2020: Alarmbänder gefüllt in der Grafik&lt;br /&gt;1.19.10 - 03/22/2020: Grafikbereiche des Berichts aus der Grafik übernommen&lt;br /&gt;1.20.01 - 04/05/2020: Bereich der Feuchtegrafik im Bericht&lt;br /&gt;1.20.04 - 04/19/2020: Korrekturen am CSV-Export mehrerer Logger&lt;br /&gt;1.20.07 - 05/03/2020: Korrekturen an der Neubewertung der Feuchtealarme&lt;br /&gt;1.20.10 - 05/18/2020: Wartungsversion: Stabilitäts- und Übersetzungskorrekturen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Made for the people who keep goods cold, by the Talverin team.</source>
        <translation>Entwickelt vom Talverin-Team für alle, die Waren kühl halten.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server&apos;s reply was larger than %1 KB and was dropped.</source>
        <translation>Die Antwort des Servers war größer als %1 KB und wurde verworfen.</translation>
    </message>
    <message>
        <source>The server&apos;s reply did not arrive in time and was dropped.</source>
        <translation>Die Antwort des Servers kam nicht rechtzeitig an und wurde verworfen.</translation>
    </message>
    <message>
        <source>The server&apos;s reply came in a form that cannot be read and was dropped.</source>
        <translation>Die Antwort des Servers kam in einer Form an, die nicht gelesen werden kann, und wurde verworfen.</translation>
    </message>
    <message>
        <source>The server&apos;s reply broke off before its end and was dropped.</source>
        <translation>Die Antwort des Servers brach vor ihrem Ende ab und wurde verworfen.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was no HTTP reply and was dropped.</source>
        <translation>Die Antwort des Servers war keine HTTP-Antwort und wurde verworfen.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The settings store could not be read and the default preferences apply; its damaged file is %1.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden, es gelten die Standardeinstellungen; die beschädigte Datei ist %1.</translation>
    </message>
    <message>
        <source>Unreadable values were dropped from the settings store: %1.</source>
        <translation>Unlesbare Werte wurden aus den Einstellungen entfernt: %1.</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside: the default preferences apply, and changes to them are not kept while it stays there.</source>
        <translation>Die Einstellungsdatei %1 konnte weder gelesen noch beiseitegelegt werden: Es gelten die Standardeinstellungen, und Änderungen daran werden nicht gespeichert, solange sie dort liegt.</translation>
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
        <translation>Logger-Typ:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Aktuelle Firmware-Version:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Neue Firmware-Datei:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Neue Firmware-Version:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmware-Upgrade... %1 %2</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>%1 (*.hex *.vxf)</source>
        <translation>%1 (*.hex *.vxf)</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Warten auf Neustart des Loggers...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>Der Logger hat nicht innerhalb von %1 s geantwortet.</translation>
    </message>
    <message>
        <source>Its configuration is kept in %1.</source>
        <translation>Seine Konfiguration wird in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>No logger is connected.</source>
        <translation>Es ist kein Logger angeschlossen.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a firmware image for this logger.</source>
        <translation>Die Firmware-Datei %1 ist kein Firmware-Image für diesen Logger.</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be written.</source>
        <translation>Die Konfigurationssicherung %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Logger neu starten</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Firmware-Upgrade vorbereiten</translation>
    </message>
    <message>
        <source>The upgrade request cannot be written to the logger.</source>
        <translation>Die Upgrade-Anforderung kann nicht in den Logger geschrieben werden.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Die Firmware-Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a valid Intel HEX file.</source>
        <translation>Die Firmware-Datei %1 ist keine gültige Intel-HEX-Datei.</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged: its checksum does not match.</source>
        <translation>Die Firmware-Datei %1 ist beschädigt: ihre Prüfsumme stimmt nicht.</translation>
    </message>
    <message>
        <source>The firmware file %1 has the wrong size for a firmware image.</source>
        <translation>Die Firmware-Datei %1 hat die falsche Größe für ein Firmware-Image.</translation>
    </message>
    <message>
        <source>The firmware file %1 is for another logger model.</source>
        <translation>Die Firmware-Datei %1 ist für ein anderes Loggermodell.</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no firmware version for this logger model.</source>
        <translation>Die Firmware-Datei %1 enthält keine Firmware-Version für dieses Loggermodell.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Firmware hochladen...</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger.</source>
        <translation>Die Firmware kann nicht in den Logger geschrieben werden.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Logger neu konfigurieren...</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be read; it is kept.</source>
        <translation>Die Konfigurationssicherung %1 kann nicht gelesen werden; sie wird aufbewahrt.</translation>
    </message>
    <message>
        <source>The configuration cannot be written back to the logger. It is kept in %1.</source>
        <translation>Die Konfiguration kann nicht in den Logger zurückgeschrieben werden. Sie wird in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Upgrade abgeschlossen...</translation>
    </message>
    <message>
        <source>The firmware file %1 is neither an Intel HEX file (.hex) nor a firmware image (.vxf).</source>
        <translation>Die Firmware-Datei %1 ist weder eine Intel-HEX-Datei (.hex) noch ein Firmware-Image (.vxf).</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Die Firmware-Datei %1 ist leer.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: this dialog upgrades no other logger. Open it again for the logger to upgrade.</source>
        <translation>%1 wurde getrennt oder geschlossen: Dieser Dialog aktualisiert keinen anderen Logger. Öffnen Sie ihn erneut für den Logger, der aktualisiert werden soll.</translation>
    </message>
    <message>
        <source>%1 on %2 is another unit with the same serial number: nothing is written to it.</source>
        <translation>%1 auf %2 ist ein anderes Gerät mit derselben Seriennummer: Es wird nichts darauf geschrieben.</translation>
    </message>
    <message>
        <source>The logger read from %1 is not %2 back from its restart: nothing was written to it. The configuration of %2 is kept in %3.</source>
        <translation>Der von %1 gelesene Logger ist nicht %2 nach seinem Neustart: Es wurde nichts darauf geschrieben. Die Konfiguration von %2 wird in %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>The upgrade request could not be taken back from %1.</source>
        <translation>Die Upgrade-Anforderung konnte nicht von %1 zurückgenommen werden.</translation>
    </message>
    <message>
        <source>The upgrade request was taken back from %1.</source>
        <translation>Die Upgrade-Anforderung wurde von %1 zurückgenommen.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: every name for it in %1 is taken.</source>
        <translation>Die Konfigurationssicherung kann nicht geschrieben werden: Jeder Name dafür in %1 ist vergeben.</translation>
    </message>
    <message>
        <source>The configuration backup %1 was changed or removed during the upgrade: the configuration written back is the one backed up, and the file was left as it is.</source>
        <translation>Die Konfigurationssicherung %1 wurde während des Upgrades geändert oder entfernt: Zurückgeschrieben wurde die gesicherte Konfiguration, und die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>The data file of %1 cannot be read: nothing was written to it.</source>
        <translation>Die Datendatei von %1 kann nicht gelesen werden: Es wurde nichts darauf geschrieben.</translation>
    </message>
    <message>
        <source>%1 was disconnected before its configuration was written back. The configuration is kept in %2.</source>
        <translation>%1 wurde getrennt, bevor seine Konfiguration zurückgeschrieben wurde. Die Konfiguration wird in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: %1</source>
        <translation>Die Konfigurationssicherung kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The upgrade of %1 did not start: %2.</source>
        <translation>Das Upgrade von %1 wurde nicht gestartet: %2.</translation>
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
        <translation>LCD-Menü</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Messwerte</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / Stopp</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-Optionen</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Alarme anzeigen</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Temp./Feuchte abwechselnd</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Feuchte groß / Temp. klein</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Automatic save failed: </source>
        <translation>Automatisches Speichern fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Beschreibung des Kalibrierzertifikats aktualisiert:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Termine des Kalibrierzertifikats aktualisiert:</translation>
    </message>
    <message>
        <source>An interrupted write had left the files of the logger volume %1 incomplete: they were made whole again.</source>
        <translation>Ein unterbrochener Schreibvorgang hatte die Dateien des Logger-Laufwerks %1 unvollständig hinterlassen: Sie wurden wieder vervollständigt.</translation>
    </message>
    <message>
        <source>The recording is empty and was not saved: %1 exists already.</source>
        <translation>Die Aufzeichnung ist leer und wurde nicht gespeichert: %1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The saved files %1 were kept; this download was saved as %2.</source>
        <translation>Die gespeicherten Dateien %1 wurden behalten; dieser Download wurde als %2 gespeichert.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 came after its request was given up and was dropped.</source>
        <translation>Die Antwort des Servers %1 kam, nachdem die Anfrage aufgegeben worden war, und wurde verworfen.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 came after its request was given up and was dropped.</source>
        <translation>Die Antwort des Servers %1 für den Logger %2 kam, nachdem die Anfrage aufgegeben worden war, und wurde verworfen.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be read.</source>
        <translation>Die Kalibrierdatei für %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The calibration file for %1 names no valid sensor id.</source>
        <translation>Die Kalibrierdatei für %1 nennt keine gültige Sensor-ID.</translation>
    </message>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>Kalibrierungsfehler bei %1: %2 Punkte, ein Logger fasst höchstens %3.</translation>
    </message>
    <message>
        <source>The calibration dates of %1 from the server cannot be read.</source>
        <translation>Die Kalibriertermine von %1 vom Server können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Reply %1: %2</source>
        <translation>Antwort %1: %2</translation>
    </message>
    <message>
        <source>Logger %1, reply %2: %3</source>
        <translation>Logger %1, Antwort %2: %3</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for %2 is no calibration file (plain text starting with [Settings]) and was dropped.</source>
        <translation>Die Antwort des Servers %1 für %2 ist keine Kalibrierdatei (reiner Text, der mit [Settings] beginnt) und wurde verworfen.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: it was asked for before that logger was read afresh, and the unit read since gets nothing of it.</source>
        <translation>Die Antwort des Servers %1 für den Logger %2 wurde verworfen: Sie wurde angefordert, bevor dieser Logger neu eingelesen wurde, und die seitdem eingelesene Einheit erhält nichts davon.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was disconnected or closed.</source>
        <translation>Die Antwort des Servers %1 für den Logger %2 wurde verworfen: Dieser Logger wurde getrennt oder geschlossen.</translation>
    </message>
    <message>
        <source>The file %1 held no key proving this program&apos;s interrupted writes its own; it was moved aside as %2, and a new key is kept in its place.</source>
        <translation>Die Datei %1 enthielt keinen Schlüssel, der unterbrochene Schreibvorgänge als die des Programms ausweist; sie wurde als %2 beiseitegelegt, und an ihrer Stelle wird ein neuer Schlüssel aufbewahrt.</translation>
    </message>
    <message>
        <source>The key proving this program&apos;s interrupted writes its own cannot be kept in %1. It is held until the program ends: a write cut short from now on is not proven this program&apos;s own after a restart.</source>
        <translation>Der Schlüssel, der unterbrochene Schreibvorgänge als die des Programms ausweist, kann nicht in %1 aufbewahrt werden. Er wird bis zum Programmende gehalten: Ein ab jetzt unterbrochener Schreibvorgang ist nach einem Neustart nicht als der des Programms nachweisbar.</translation>
    </message>
    <message>
        <source>The logger on %1 was not read: its data file %2 cannot be read.</source>
        <translation>Der Logger auf %1 wurde nicht gelesen: Seine Datendatei %2 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The settings store does not say whether user administration is on: it was damaged or missing. As the user folder holds users, user administration stays on and the login comes first. This was written to the audit trail.</source>
        <translation>Der Einstellungsspeicher gibt nicht an, ob die Benutzerverwaltung eingeschaltet ist: Er war beschädigt oder fehlte. Da der Benutzerordner Benutzer enthält, bleibt die Benutzerverwaltung eingeschaltet, und die Anmeldung kommt zuerst. Dies wurde in den Prüfpfad geschrieben.</translation>
    </message>
    <message>
        <source>The time zone the computer names (TZ=%1) is not one known here: the loggers&apos; clocks are set in the time zone %2.</source>
        <translation>Die vom Computer genannte Zeitzone (TZ=%1) ist hier nicht bekannt: Die Uhren der Logger werden in der Zeitzone %2 gestellt.</translation>
    </message>
    <message>
        <source>The computer names no time zone known here: the loggers&apos; clocks are set in the time zone %1.</source>
        <translation>Der Computer nennt keine hier bekannte Zeitzone: Die Uhren der Logger werden in der Zeitzone %1 gestellt.</translation>
    </message>
    <message>
        <source>Choose the lab&apos;s zone in File &gt; Preferences..., General tab, &quot;Time Zone:&quot;.</source>
        <translation>Wählen Sie die Zeitzone des Labors unter Datei &gt; Einstellungen..., Registerkarte Allgemein, „Zeitzone:“.</translation>
    </message>
    <message>
        <source>The logger on %1 waits until %2 on %3 is disconnected: one logger of a family is read at a time.</source>
        <translation>Der Logger auf %1 wartet, bis %2 auf %3 getrennt wird: Von einer Logger-Familie wird jeweils nur ein Logger gelesen.</translation>
    </message>
    <message>
        <source>The download was saved as %1.</source>
        <translation>Der Download wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>The update check failed: the server&apos;s version text %1 names no version.</source>
        <translation>Die Update-Prüfung schlug fehl: Der Versionstext %1 des Servers nennt keine Version.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be updated: %2.</source>
        <translation>Das Kalibrierzertifikat von %1 konnte nicht aktualisiert werden: %2.</translation>
    </message>
    <message>
        <source>The update check at the server %1 failed: %2.</source>
        <translation>Die Update-Prüfung beim Server %1 schlug fehl: %2.</translation>
    </message>
    <message>
        <source>The calibration coefficients for %1 could not be downloaded: %2.</source>
        <translation>Die Kalibrierkoeffizienten für %1 konnten nicht heruntergeladen werden: %2.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be downloaded: %2.</source>
        <translation>Das Kalibrierzertifikat von %1 konnte nicht heruntergeladen werden: %2.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be downloaded: %2.</source>
        <translation>Die Kalibrierdatei für %1 konnte nicht heruntergeladen werden: %2.</translation>
    </message>
    <message>
        <source>Calibration file not found on the server: %1 (%2).</source>
        <translation>Kalibrierdatei auf dem Server nicht gefunden: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 lies on the logger volume %2: a logger&apos;s files are its own, and no file is saved or exported onto its volume.</source>
        <translation>%1 liegt auf dem Logger-Laufwerk %2: Die Dateien eines Loggers gehören ihm, und keine Datei wird auf seinem Laufwerk gespeichert oder exportiert.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was renamed %3 since it was asked for, and gets nothing of it.</source>
        <translation>Die Antwort des Servers %1 für den Logger %2 wurde verworfen: Dieser Logger wurde seit der Anforderung in %3 umbenannt und erhält nichts davon.</translation>
    </message>
    <message>
        <source>%1 This download was saved beside it as %2.</source>
        <translation>%1 Dieser Download wurde daneben als %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Kein Passwort</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Neues Passwort eingeben</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maximale Passwortlänge: 16 Zeichen</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Dieser Logger / diese Datei ist passwortgeschützt.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Logger %1 (%2)</source>
        <translation>Datenlogger %1 (%2)</translation>
    </message>
    <message>
        <source>This password is not the right one.</source>
        <translation>Dieses Passwort ist nicht das richtige.</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Total Records:</source>
        <translation>Messwerte gesamt:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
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
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Fahrtnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Verbleibende Fahrten:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maximale Feuchte:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximale Temperatur:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Minimale Feuchte:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimale Temperatur:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Mittlere Feuchte:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Mittlere Temperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Mittl. kinet. Temp.:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Markierungen:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Fahrtdauer:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Zeit innerh. Spez.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Startzeitpunkt:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoppzeitpunkt:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet durch:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt durch:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicherbelegung:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Übersicht / Statistik</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor-Seriennr.:</translation>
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
        <translation>ALARM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Zeit/Datum (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Messwerte</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Feuchte %R.H.</translation>
    </message>
    <message>
        <source>The logger PDF could not be drawn.</source>
        <translation>Das Logger-PDF konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The logger PDF could not be written to %1.</source>
        <translation>Das Logger-PDF konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarme (Zeit über / unter Alarmgrenzen)</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/Statistik</translation>
    </message>
    <message>
        <source>No logger PDF for this logger.</source>
        <translation>Kein Logger-PDF für diesen Logger.</translation>
    </message>
    <message>
        <source>Vorix Virus Heat Treat Protocol    File Created:</source>
        <translation>Vorix Virus-Hitzebehandlungsprotokoll    Datei erstellt:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Qualitätsbericht               Datei erstellt am:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In Startverzögerung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Zeichnet auf</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Start-Timer</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batt. schwach</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Speicher voll</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Messwerte erreicht</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stopp-Timer</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter nicht gesetzt</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-Einheit:</translation>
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
        <translation>Temp.-Bereich:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Feuchtebereich:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Messintervall:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startverzögerung:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoppzeit:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Außerh. Spez.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Datei erstellt von:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Dieser TakLcd mit einer Genauigkeit von +/-0.3°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und einer Auflösung von 0.01°C (°F) wurde in der Kalibrierkammer von Vorix kalibriert.</translation>
    </message>
    <message>
        <source>This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Dieser TakLcd hat eine Genauigkeit von +/-0.3°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und eine Auflösung von 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Dieser TakMu mit einer Genauigkeit von +/-0.3°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und einer Auflösung von 0.01°C (°F) wurde in der Kalibrierkammer von Vorix kalibriert.</translation>
    </message>
    <message>
        <source>This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Dieser TakMu hat eine Genauigkeit von +/-0.3°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und eine Auflösung von 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Spezifikation &amp; Konfiguration</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Übersicht / Statistik        Datei erstellt am:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Die verwendete Referenzausrüstung ist auf das National Institute of Standards and Technology rückführbar. Gerät:</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Mehrweg int. Temp.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Mehrweg Temp./Feuchte</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Mehrweg ext. Temp.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Einweg int. Temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Mehrweg int. Temp./Feuchte</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Mehrweg Smart Logger</translation>
    </message>
    <message>
        <source>This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C (°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber.</source>
        <translation>Dieser uJar mit einer Genauigkeit von +/-0.5°C bei -40°C bis -10°C, +/-0.3°C bei -10°C bis 80°C (+/-0.9°F bei -40°F bis 14°F, +/-0.6°F bei 14°F bis 176°F) und einer Auflösung von 0.01°C (°F) wurde in der Kalibrierkammer von Talverin Recorders für Temperatur kalibriert.</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been tested in the environmental chamber of Vorix.</source>
        <translation>Dieser TakLcd mit einer Genauigkeit von +/-0.3°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und einer Auflösung von 0.01°C (°F) wurde in der Klimakammer von Vorix geprüft.</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Konfiguriert von:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Konfiguriert am:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Dieser TakLcd mit einer Genauigkeit von +/-0.3°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und einer Auflösung von 0.01°C (°F).</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1: no font of this computer prints these letters; the PDF shows &quot;%2&quot; for each.</source>
        <translation>%1: Keine Schrift dieses Computers druckt diese Buchstaben; das PDF zeigt für jeden &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Production stopped: the user has no right to configure loggers.</source>
        <translation>Produktion gestoppt: Der Benutzer hat kein Recht, Logger zu konfigurieren.</translation>
    </message>
    <message>
        <source>Production stopped: the user logged out.</source>
        <translation>Produktion gestoppt: Der Benutzer hat sich abgemeldet.</translation>
    </message>
    <message>
        <source>Production stopped: the user was logged out automatically.</source>
        <translation>Produktion gestoppt: Der Benutzer wurde automatisch abgemeldet.</translation>
    </message>
    <message>
        <source>Production log: ERROR, %1 was not configured. %2</source>
        <translation>Produktionsprotokoll: FEHLER, %1 wurde nicht konfiguriert. %2</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Warten auf Barcode-Seriennummer #</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>%1 wird gestoppt...</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL speichern</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>%1 speichern</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Logger-PDF speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG speichern</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Sensor lesen</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Dieser Logger ist nicht konfiguriert !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>Temperaturfehler = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>Feuchtefehler = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Datum und Uhrzeit des Loggers=%1
sind falsch: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Version prüfen</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1 Logger=%2</source>
        <translation>Falscher Loggertyp. Vorlage=%1 Logger=%2</translation>
    </message>
    <message>
        <source>Load Template: %1</source>
        <translation>Vorlage laden: %1</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Kalibrierkorrektur vom Server abrufen</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>FEHLER: Kalibrierdatei nicht gefunden...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibriertermine abrufen</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Logger konfigurieren</translation>
    </message>
    <message>
        <source>Reset the Logger</source>
        <translation>Logger zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Logger...</source>
        <translation>Logger wird zurückgesetzt...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Warten auf Neustart des Loggers...</translation>
    </message>
    <message>
        <source>Start Double Check...</source>
        <translation>Doppelte Prüfung beginnt...</translation>
    </message>
    <message>
        <source>Double Check (PDF) ERROR</source>
        <translation>Doppelte Prüfung (PDF): FEHLER</translation>
    </message>
    <message>
        <source>Double Check (VXL) ERROR</source>
        <translation>Doppelte Prüfung (VXL): FEHLER</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Logger ausschalten</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>FEHLER...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Fertig...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Firmwareversion: FEHLER </translation>
    </message>
    <message>
        <source> OFF </source>
        <translation> AUS </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Doppelte Prüfung: OK</translation>
    </message>
    <message>
        <source> Serial Number ERROR: no serial number is left for this month.</source>
        <translation> Seriennummernfehler: Für diesen Monat ist keine Seriennummer mehr frei.</translation>
    </message>
    <message>
        <source>ERROR... </source>
        <translation>FEHLER... </translation>
    </message>
    <message>
        <source>The production folder %1 does not exist.</source>
        <translation>Der Produktionsordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The production folder %1 is not a folder.</source>
        <translation>Der Produktionsordner %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The production log %1 cannot be written.</source>
        <translation>Das Produktionsprotokoll %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No logger will be configured: %1</source>
        <translation>Es wird kein Logger konfiguriert: %1</translation>
    </message>
    <message>
        <source>Production stopped</source>
        <translation>Produktion gestoppt</translation>
    </message>
    <message>
        <source>Logger removed at %1</source>
        <translation>Logger entfernt bei %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial</source>
        <translation>Warten auf Barcode-Seriennummer</translation>
    </message>
    <message>
        <source>Logger Serial</source>
        <translation>Seriennummer des Loggers</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Logger stoppen</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT speichern</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Uhrzeit prüfen</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>VXL umbenennen</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>Get Calibration</source>
        <translation>Kalibrierung abrufen</translation>
    </message>
    <message>
        <source>Reset Logger</source>
        <translation>Logger zurücksetzen</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppelte Prüfung</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verlauf prüfen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Production log: ERROR, the row of %1 was not written.</source>
        <translation>Produktionsprotokoll: FEHLER, die Zeile von %1 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>No production folder is set (prodPath in the settings).</source>
        <translation>Es ist kein Produktionsordner festgelegt (prodPath in den Einstellungen).</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time cannot be read: its PDF gives no creation time.</source>
        <translation>Datum und Uhrzeit des Loggers können nicht gelesen werden: Sein PDF nennt keine Erstellungszeit.</translation>
    </message>
    <message>
        <source>Production of %1 ended: %2</source>
        <translation>Produktion von %1 beendet: %2</translation>
    </message>
    <message>
        <source>Production stopped: the Template tab was left.</source>
        <translation>Produktion gestoppt: Die Registerkarte „Vorlage“ wurde verlassen.</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF gives no creation time</source>
        <translation>das PDF des Loggers nennt keine Erstellungszeit</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>keine Seriennummer</translation>
    </message>
    <message>
        <source>not set into the logger</source>
        <translation>nicht in den Logger übernommen</translation>
    </message>
    <message>
        <source>not run for the device name %1</source>
        <translation>für den Gerätenamen %1 nicht ausgeführt</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>nicht gefunden: %1</translation>
    </message>
    <message>
        <source>the logger was renamed %1 since it was asked for; its reply is dropped</source>
        <translation>der Logger wurde seit der Anforderung in %1 umbenannt; seine Antwort wird verworfen</translation>
    </message>
    <message>
        <source>request given up</source>
        <translation>Anforderung aufgegeben</translation>
    </message>
    <message>
        <source>no restart in time</source>
        <translation>kein Neustart innerhalb der Frist</translation>
    </message>
    <message>
        <source>window refresh time-out</source>
        <translation>Zeitüberschreitung beim Aktualisieren des Fensters</translation>
    </message>
    <message>
        <source>%1: ERROR</source>
        <translation>%1: FEHLER</translation>
    </message>
    <message>
        <source>%1 (formerly %2)</source>
        <translation>%1 (vormals %2)</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Stammverzeichnis</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Unterordner anlegen nach:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Datum (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - die meisten Orte&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Aktuelle Zeit am angegebenen Ort:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperatureinheit:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel-CSV-Trennzeichen:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-Dezimalzeichen:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT-Aktivierungsenergie (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Verzögerung Starttaste (Sek.)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Ton aktivieren</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Autom. Upgrade deaktivieren</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Modul Vorlagentasten</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Modul Kalibrierungsaktualisierung</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Modul Aktualisierung Kalibriertermine</translation>
    </message>
    <message>
        <source>Unlock user maintenance mode</source>
        <translation>Benutzer-Wartungsmodus freischalten</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR Part 11</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Bei Logger-Erkennung</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Register wechseln</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Datum und Uhrzeit zum Dateinamen hinzufügen.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL speichern</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT speichern</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF öffnen</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG speichern</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Farbe / Breite / Designs</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Kurve #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarm sehr hoch</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarm hoch</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarm niedrig</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarm sehr niedrig</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom an Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiktabelle anzeigen</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Legenden anzeigen</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Seriennummer (Multi-Link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Stil Linien</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stil gefüllt</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Datenoptionen:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Spezifikationen hinzufügen</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Alarme hinzufügen</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Statistik hinzufügen</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Daten hinzufügen</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Farben aus</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Farbiger Text</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Farbiger Hintergrund</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-Link-Synchronisation nach Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-Link-Synchronisation ab erstem Messwert</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF Farbe / Breite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X- &amp;&amp; Y-Bereiche</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne Temperatur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Manueller Bereich</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Bereich aus Graph übernehmen</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X Anfang</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd.MM.yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X Ende</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y-Max. (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y-Min. (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y-Max. (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y-Min. (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF-Optionen.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Daten in das von dieser Anwendung erzeugte PDF aufnehmen</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>PDF nach dem Erstellen öffnen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Rohdatenmodus</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=Justiert / Ext. T=Roh</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD immer EIN</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert-Serveradresse</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert-FTP-Benutzername</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert-FTP-Passwort</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Aktuelle Zeit am angegebenen Ort: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Bitte starten Sie die Anwendung neu.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Stammverzeichnis</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibrierverzeichnis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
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
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>The graph does not show %1: no range was taken from it.</source>
        <translation>Die Grafik zeigt %1 nicht: Es wurde kein Bereich daraus übernommen.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: its report ranges were left as they were.</source>
        <translation>%1 wurde getrennt oder geschlossen: Seine Berichtsbereiche blieben unverändert.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Internal T.</source>
        <translation>Interne T.</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>Externe T.</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Interne R.H.%</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarm sehr hoch:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Sehr hoch, fortlaufende Verzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Sehr hoch, Gesamtverzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Sehr hoch, außerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarm hoch:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Hoch, fortlaufende Verzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Hoch, Gesamtverzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Hoch, außerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarm niedrig:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Niedrig, fortlaufende Verzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Niedrig, Gesamtverzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Niedrig, außerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarm sehr niedrig:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Sehr niedrig, fortlaufende Verzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Sehr niedrig, Gesamtverzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Sehr niedrig, außerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarme (Zeit über / unter Alarmgrenzen)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter nicht gesetzt</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Fahrtnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Verbleibende Fahrten:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Mehrere:</translation>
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
        <translation>Temp.-Einheit:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Feuchteeinheit:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-Bereich:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Feuchtebereich:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Messwerte gesamt:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Messintervall:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startverzögerung:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoppzeit:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Aufzeichnungsdauer:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Spezifikation &amp; Konfiguration</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximale Temperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimale Temperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Mittlere Temperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Mittlere kinetische Temperatur:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Start-Timer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batt. schwach</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Speicher voll</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Messwerte erreicht</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stopp-Timer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In Startverzögerung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Zeichnet auf</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Markierungen:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet durch:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt durch:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Fahrtdauer:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Zeit innerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Startzeitpunkt:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoppzeitpunkt:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicherbelegung:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Ausgelesen am:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor-Seriennr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Betriebszeitzähler:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Übersicht / Statistik</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Sommerzeit</translation>
    </message>
</context>
<context>
    <name>CTakLcd</name>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
</context>
<context>
    <name>CTakLcdMu</name>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
</context>
<context>
    <name>CTakMu</name>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Vorlage Nr. %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Das Passwort muss mindestens 6 Zeichen enthalten, darunter mindestens 1 Ziffer und 1 Großbuchstaben.</translation>
    </message>
    <message>
        <source>%1 is too large for a backup of the user folder.</source>
        <translation>%1 ist zu groß für eine Sicherung des Benutzerordners.</translation>
    </message>
    <message>
        <source>The manifest (%1) is damaged.</source>
        <translation>Das Manifest (%1) ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 is not listed in the manifest.</source>
        <translation>%1 ist im Manifest nicht aufgeführt.</translation>
    </message>
    <message>
        <source>%1 differs from the copy the manifest lists: it was changed after the backup.</source>
        <translation>%1 weicht von der im Manifest aufgeführten Kopie ab: Die Datei wurde nach der Sicherung geändert.</translation>
    </message>
    <message>
        <source>%1 is listed in the manifest but missing.</source>
        <translation>%1 ist im Manifest aufgeführt, fehlt aber.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is missing or cannot be read.</source>
        <translation>Die Prüfsummendatei (%1) fehlt oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The files do not add up to the checksum in %1.</source>
        <translation>Die Dateien ergeben nicht die Prüfsumme in %1.</translation>
    </message>
    <message>
        <source>The backup holds no user file (%1).</source>
        <translation>Die Sicherung enthält keine Benutzerdatei (%1).</translation>
    </message>
    <message>
        <source>The backup has no manifest (%1).</source>
        <translation>Die Sicherung hat kein Manifest (%1).</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) cannot be read.</source>
        <translation>Die Benutzerdatei dieser Sicherung (%1) kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The files of the backup cannot be written into %1 (is the disk full?). The user folder keeps its earlier files: make room on the disk, then restore again.</source>
        <translation>Die Dateien der Sicherung können nicht nach %1 geschrieben werden (ist der Datenträger voll?). Der Benutzerordner behält seine bisherigen Dateien: Schaffen Sie Platz auf dem Datenträger und stellen Sie dann erneut wieder her.</translation>
    </message>
    <message>
        <source>The user file cannot be written: %1
It keeps its earlier content; the last change to the users is not saved.</source>
        <translation>Die Benutzerdatei kann nicht geschrieben werden: %1
Sie behält ihren bisherigen Inhalt; die letzte Änderung an den Benutzern ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>Securing the stored passwords of the users...</source>
        <translation>Die gespeicherten Passwörter der Benutzer werden gesichert...</translation>
    </message>
    <message>
        <source>A backup cannot replace it: move it out of the folder, or choose another folder.</source>
        <translation>Eine Sicherung kann es nicht ersetzen: Verschieben Sie es aus dem Ordner, oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>%1 is marked read-only and is never replaced: make it writable, or move it out of the folder.</source>
        <translation>%1 ist schreibgeschützt und wird nie ersetzt: Machen Sie es beschreibbar, oder verschieben Sie es aus dem Ordner.</translation>
    </message>
    <message>
        <source>%1 would stay beside the new backup, and Restore would then refuse the folder: move it out of the folder, or back up into an empty folder.</source>
        <translation>%1 bliebe neben der neuen Sicherung liegen, und die Wiederherstellung würde den Ordner dann ablehnen: Verschieben Sie es aus dem Ordner, oder sichern Sie in einen leeren Ordner.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is damaged.</source>
        <translation>Die Prüfsummendatei (%1) ist beschädigt.</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) holds no administrator who can log in.</source>
        <translation>Die Benutzerdatei dieser Sicherung (%1) enthält keinen Administrator, der sich anmelden kann.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Benutzerverwaltung: neues Passwort.
Altes Passwort und zweimal das neue eingeben.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>The old password is not right: type it first, then the new one.</source>
        <translation>Das alte Passwort ist nicht richtig: Geben Sie es zuerst ein, dann das neue.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Benutzerverwaltung Anmeldung</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>CalibrationActs</name>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>Kalibrierungsfehler bei %1: %2 Punkte, ein Logger fasst höchstens %3.</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Kalibrierung in den Logger übertragen: </translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the logger during the next configuration.</source>
        <translation>Neue Kalibrierkoeffizienten wurden heruntergeladen und werden bei der nächsten Konfiguration in den Logger übertragen.</translation>
    </message>
    <message>
        <source>Logger: %1</source>
        <translation>Datenlogger: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uJar during the next configuration.
</source>
        <translation>Neue Kalibrierkoeffizienten wurden heruntergeladen und werden bei der nächsten Konfiguration in den uJar übertragen.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>Das neue Kalibrierdatum ist: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>Die Kalibrierung ist fällig am: %1</translation>
    </message>
    <message>
        <source>%1 is not the logger shown: nothing was configured.</source>
        <translation>%1 ist nicht der angezeigte Logger: Es wurde nichts konfiguriert.</translation>
    </message>
    <message>
        <source>The logger %1 is no longer connected: nothing was written to it.</source>
        <translation>Der Logger %1 ist nicht mehr angeschlossen: Es wurde nichts auf ihn geschrieben.</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Neue Kalibrierkoeffizienten werden bei der nächsten Konfiguration in den Logger übertragen.</translation>
    </message>
    <message>
        <source>%1 was disconnected, closed or read afresh after its dates were sent: its certificate was not asked for and nothing was configured.</source>
        <translation>%1 wurde getrennt, geschlossen oder neu eingelesen, nachdem seine Datumsangaben gesendet worden waren: Sein Kalibrierzertifikat wurde nicht angefordert, und es wurde nichts konfiguriert.</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; no dates were sent</source>
        <translation>%1 ist kein angeschlossener Logger; es wurden keine Datumsangaben gesendet</translation>
    </message>
    <message>
        <source>%1 was renamed %2 after its dates were sent: the certificate of %1 was not asked for and nothing was configured.</source>
        <translation>%1 wurde in %2 umbenannt, nachdem seine Datumsangaben gesendet worden waren: Das Kalibrierzertifikat von %1 wurde nicht angefordert, und es wurde nichts konfiguriert.</translation>
    </message>
</context>
<context>
    <name>CalibrationTab</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Aktive Just.</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibrierpunkte (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Lösch.</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Abrufen, Setzen &amp; Konfigurieren</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation># Punkte:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibrierinformationen</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-Bericht</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>AutoSync</source>
        <translation>AutoSync</translation>
    </message>
    <message>
        <source>1st Cal.</source>
        <translation>1. Kal.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Vxw Path:</source>
        <translation>Vxw-Pfad:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T.Ref.Datei:</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>H.Ref.Datei:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Pdf-Pfad:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilität +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Punkte:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Genauigkeit +/-(°C)</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Ber.</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Just.</translation>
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
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-Pfad:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Feuchte-Pfad:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Zielpfad:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datenlogger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Kalibrierdatei vom Server abrufen: </translation>
    </message>
    <message>
        <source>The calibration file could not be saved in: </source>
        <translation>Die Kalibrierdatei konnte nicht gespeichert werden in: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Kalibrierdateien öffnen</translation>
    </message>
    <message>
        <source>The calibration file could not be read: </source>
        <translation>Die Kalibrierdatei konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Kalibrierung aus dem Logger löschen: </translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Logger-Kalibrierverzeichnis</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-Verzeichnis Kalibrierbericht</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Referenz-Kalibrierdatei öffnen</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguration / Alarme</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Innentemp.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. Feuchte</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Außentemp.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Messintervall</translation>
    </message>
    <message>
        <source>Logging interval: at most one day (01d 00h00m00s)</source>
        <translation>Aufzeichnungsintervall: höchstens ein Tag (01d 00h00m00s)</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Autom. Startzeit</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd.MM.yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Autom. Stoppzeit</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Verzögerter Handstart</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Aufzeichnungsdauer</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Autom. Start bei Temp.</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>mit Verzögerung</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopptaste aktiv</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Manueller Neustart aktiv</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED auf Anforderung</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD-Menü</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Alarme manuell zurücksetzen</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Qualitätsbericht</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibrierzertifikat</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Kalibriertermine aktualisieren</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Aktuelle Fahrt</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Max. Fahrten (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
</context>
<context>
    <name>ConfigFormLook</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>T-%1</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicherbelegung:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibrierbericht</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicherbelegung:</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. schwach</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Keine Fahrt mehr verfügbar.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Außentemp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Innentemp.</translation>
    </message>
</context>
<context>
    <name>ConfigTab</name>
    <message>
        <source>The logging interval is at most one day: it was set to one day.</source>
        <translation>Das Aufzeichnungsintervall beträgt höchstens einen Tag: Es wurde auf einen Tag gesetzt.</translation>
    </message>
</context>
<context>
    <name>ConfigureRun</name>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Beachten Sie, dass Sie Startoption(en) gewählt haben, die nach Erreichen der automatischen Stoppzeit eintreten können; diese beendet die Aufzeichnung.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Die automatische Startzeit liegt in der Vergangenheit.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Die automatische Stoppzeit liegt in der Vergangenheit.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Logger konfigurieren: </translation>
    </message>
    <message>
        <source>keeping the logger PDF</source>
        <translation>Logger-PDF aufbewahren</translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Konfiguration fehlgeschlagen: </translation>
    </message>
    <message>
        <source>writing the logger PDF</source>
        <translation>Logger-PDF schreiben</translation>
    </message>
    <message>
        <source>reading the logger PDF</source>
        <translation>Logger-PDF lesen</translation>
    </message>
    <message>
        <source>preparing the logger PDF</source>
        <translation>Logger-PDF vorbereiten</translation>
    </message>
    <message>
        <source>the logger&apos;s volume has no folder %1</source>
        <translation>auf dem Laufwerk des Loggers fehlt der Ordner %1</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>Uhr stellen</translation>
    </message>
    <message>
        <source>writing the configuration</source>
        <translation>Konfiguration schreiben</translation>
    </message>
    <message>
        <source>copying the logger PDF</source>
        <translation>Logger-PDF kopieren</translation>
    </message>
    <message>
        <source>sending the logger commands</source>
        <translation>Logger-Befehle senden</translation>
    </message>
    <message>
        <source>turning the logger off</source>
        <translation>Logger ausschalten</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; nothing was written</source>
        <translation>%1 ist kein angeschlossener Logger; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 was not configured: the configuration of %2 is still running. Configure it again once that has ended.</source>
        <translation>%1 wurde nicht konfiguriert: Die Konfiguration von %2 läuft noch. Konfigurieren Sie ihn erneut, sobald diese beendet ist.</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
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
        <translation>Zeit-Sync</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Upgrade prüfen</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Erklärung erstellen</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle Dateien speichern</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Aus Konfig. übernehmen</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Erklärung Charge</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Erklärung aus VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Erklärung für Los</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Qualitätsbericht</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Wärmebehandlungsbericht</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV prüfen</translation>
    </message>
    <message>
        <source>No file written: the serial &quot;%1&quot; gives no file name.</source>
        <translation>Keine Datei geschrieben: Die Seriennummer &quot;%1&quot; ergibt keinen Dateinamen.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>FieldTextValidator</name>
    <message numerus="yes">
        <source>The field holds %n letters.</source>
        <translation>
            <numerusform>Das Feld fasst %n Buchstaben.</numerusform>
            <numerusform>Das Feld fasst %n Buchstaben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Letters left: %n.</source>
        <translation>
            <numerusform>Noch %n Buchstabe frei.</numerusform>
            <numerusform>Noch %n Buchstaben frei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The field holds %n bytes.</source>
        <translation>
            <numerusform>Das Feld fasst %n Byte.</numerusform>
            <numerusform>Das Feld fasst %n Bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes left: %n.</source>
        <translation>
            <numerusform>Noch %n Byte frei.</numerusform>
            <numerusform>Noch %n Bytes frei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n Latin letters (the Latin-1 set: A-Z, digits and Western European accented letters).</source>
        <translation>
            <numerusform>Dieses Feld fasst %n lateinischen Buchstaben (den Latin-1-Zeichensatz: A-Z, Ziffern und westeuropäische Buchstaben mit Akzent).</numerusform>
            <numerusform>Dieses Feld fasst %n lateinische Buchstaben (den Latin-1-Zeichensatz: A-Z, Ziffern und westeuropäische Buchstaben mit Akzent).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n bytes of text: a letter takes one to four.</source>
        <translation>
            <numerusform>Dieses Feld fasst %n Byte Text: ein Buchstabe belegt eins bis vier.</numerusform>
            <numerusform>Dieses Feld fasst %n Bytes Text: ein Buchstabe belegt eins bis vier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n letters, each with its marks.</source>
        <translation>
            <numerusform>Dieses Feld fasst %n Buchstaben, jeden mit seinen Zeichen.</numerusform>
            <numerusform>Dieses Feld fasst %n Buchstaben, jeden mit seinen Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not a Latin-1 letter.</source>
        <translation>&quot;%1&quot; (%2) ist kein Latin-1-Buchstabe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is printed by no font of this computer.</source>
        <translation>Keine Schrift dieses Computers druckt &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is left out with the rest of its word after &quot;%3&quot; (%4).</source>
        <translation>&quot;%1&quot; (%2) wird mit dem Rest seines Wortes nach &quot;%3&quot; (%4) ausgelassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) does not fit.</source>
        <translation>&quot;%1&quot; (%2) passt nicht mehr hinein.</translation>
    </message>
    <message>
        <source>Left out: &quot;%1&quot; (%2).</source>
        <translation>Ausgelassen: &quot;%1&quot; (%2).</translation>
    </message>
</context>
<context>
    <name>GraphTab</name>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Text hinzufügen / bearbeiten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Neubewertung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Speichern und Daten aktualisieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Zoom an Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Legenden anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiktabelle anzeigen</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Grafik erfassen</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Grafikbereich für Temperatur-PDF übernehmen</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Grafikbereich für Feuchte-PDF übernehmen</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Berichtsbeginn festlegen</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Berichtsende festlegen</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Graph in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>ImageField</name>
    <message>
        <source>alarm level</source>
        <translation>Alarmgrenze</translation>
    </message>
    <message>
        <source>alarm delay</source>
        <translation>Alarmverzögerung</translation>
    </message>
    <message>
        <source>alarm total time</source>
        <translation>Alarm-Gesamtzeit</translation>
    </message>
    <message>
        <source>alarm and calibration switches</source>
        <translation>Alarm- und Kalibrierschalter</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>calibration date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>calibration due date</source>
        <translation>Kalibrierung fällig am</translation>
    </message>
    <message>
        <source>start and stop options</source>
        <translation>Start- und Stoppoptionen</translation>
    </message>
    <message>
        <source>options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>recording interval</source>
        <translation>Aufzeichnungsintervall</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>Startverzögerung</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>Stoppverzögerung</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>Stoppzeit</translation>
    </message>
    <message>
        <source>start temperature delay</source>
        <translation>Verzögerung der Starttemperatur</translation>
    </message>
    <message>
        <source>start temperature</source>
        <translation>Starttemperatur</translation>
    </message>
</context>
<context>
    <name>JournalNotice</name>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but this installation cannot prove that it wrote it (its key was lost, or another installation wrote it).</source>
        <translation>%1 verzeichnet einen abgebrochenen Schreibvorgang an Dateien dieses Programms, doch diese Installation kann nicht nachweisen, dass sie ihn geschrieben hat (ihr Schlüssel ging verloren, oder eine andere Installation hat ihn geschrieben).</translation>
    </message>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but the files it names were changed since.</source>
        <translation>%1 verzeichnet einen abgebrochenen Schreibvorgang an Dateien dieses Programms, doch die darin genannten Dateien wurden seither geändert.</translation>
    </message>
    <message>
        <source>%1 bears the name of a journal of this program, but it is none that this program can follow.</source>
        <translation>%1 trägt den Namen eines Journals dieses Programms, ist aber keines, dem dieses Programm folgen kann.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its earlier content.</source>
        <translation>%1 fehlte: Die Datei wurde aus %2 wiederhergestellt, das ihren früheren Inhalt enthielt.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its new content.</source>
        <translation>%1 fehlte: Die Datei wurde aus %2 wiederhergestellt, das ihren neuen Inhalt enthielt.</translation>
    </message>
    <message>
        <source>The earlier content of %1 is kept in %2.</source>
        <translation>Der frühere Inhalt von %1 ist in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Nothing was changed: the journal and every temporary file beside it were kept.</source>
        <translation>Nichts wurde geändert: Das Journal und alle temporären Dateien daneben wurden behalten.</translation>
    </message>
    <message>
        <source>Nothing else was changed: the journal and the other temporary files beside it were kept.</source>
        <translation>Sonst wurde nichts geändert: Das Journal und die übrigen temporären Dateien daneben wurden behalten.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is.</source>
        <translation>%1 wurde nach dem abgebrochenen Schreibvorgang geändert und so belassen, wie es ist.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is; the copy that write was to put in its place is kept in %2.</source>
        <translation>%1 wurde nach dem abgebrochenen Schreibvorgang geändert und so belassen, wie es ist; die Kopie, die dieser Schreibvorgang an seine Stelle setzen sollte, ist in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 More journals that are not followed were found and left alone: %2.</source>
        <translation>%1 Weitere Journale, denen nicht gefolgt wird, wurden gefunden und unverändert gelassen: %2.</translation>
    </message>
    <message>
        <source>Its files were not looked at: the journals of its folder that this installation cannot prove its own took all the time the folder may take.</source>
        <translation>Seine Dateien wurden nicht angesehen: Die Journale seines Ordners, die diese Installation nicht als ihre eigenen nachweisen kann, haben die ganze Zeit beansprucht, die der Ordner dauern darf.</translation>
    </message>
    <message>
        <source>%1 is missing: no copy of it would make the files of the write all earlier or all new, so it was not put back.</source>
        <translation>%1 fehlt: Keine Kopie davon würde die Dateien des Schreibvorgangs alle früher oder alle neu machen, daher wurde die Datei nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>The new content of %1 is kept in %2.</source>
        <translation>Der neue Inhalt von %1 ist in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 holds the earlier content of a file of this program whose write was cut short, but no journal names it (the journal was removed): the files of that write may be a mix of earlier and new ones.</source>
        <translation>%1 enthält den früheren Inhalt einer Datei dieses Programms, deren Schreiben abgebrochen wurde, aber kein Journal nennt sie (das Journal wurde entfernt): Die Dateien dieses Schreibvorgangs können eine Mischung aus früheren und neuen sein.</translation>
    </message>
    <message>
        <source>Nothing was changed: every temporary file beside it was kept.</source>
        <translation>Nichts wurde geändert: Jede temporäre Datei daneben wurde behalten.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>The logger PDF could not be read.</source>
        <translation>Das Logger-PDF konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders as written.</source>
        <translation>Das Logger-PDF enthält seine Platzhalter nicht in der geschriebenen Form.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders: the %1 &quot;%2&quot; reads as one.</source>
        <translation>Das Logger-PDF enthält seine Platzhalter nicht: %1 &quot;%2&quot; gleicht einem davon.</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>The logger PDF could not be written.</source>
        <translation>Das Logger-PDF konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>LoginGate</name>
    <message>
        <source>You will be logged out when the firmware upgrade has ended.</source>
        <translation>Sie werden abgemeldet, sobald die Firmware-Aktualisierung beendet ist.</translation>
    </message>
    <message>
        <source>You will be logged out when the logger&apos;s configuration has ended.</source>
        <translation>Sie werden abgemeldet, sobald die Konfiguration des Loggers beendet ist.</translation>
    </message>
    <message>
        <source>You will be logged out when the production has finished the logger in hand.</source>
        <translation>Sie werden abgemeldet, sobald die Produktion den aktuellen Logger abgeschlossen hat.</translation>
    </message>
    <message>
        <source>The user file ended early: %1 of the users it counts are missing.
Check the list of users; a backup of the user folder can bring missing ones back.</source>
        <translation>Die Benutzerdatei endete vorzeitig: %1 der Benutzer, die sie zählt, fehlen.
Prüfen Sie die Liste der Benutzer; eine Sicherung des Benutzerordners kann fehlende zurückbringen.</translation>
    </message>
    <message>
        <source>Type the old password, then the new one twice, the same both times.</source>
        <translation>Geben Sie das alte Passwort ein, dann zweimal dasselbe neue.</translation>
    </message>
    <message>
        <source>The new password must differ from the previous one.</source>
        <translation>Das neue Passwort muss sich vom vorherigen unterscheiden.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Benutzer: %3 (#%4)</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Neubewertung</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Datenlogger / Dateien</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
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
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Geräteliste</translation>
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
        <translation>Neue TakLcd-Datei erstellen</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Create new Tor file</source>
        <translation>Neue Tor-Datei erstellen</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Text speichern</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Textdatei speichern</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel speichern</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel-Datei speichern</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-Datei speichern</translation>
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
        <translation>Diese Datei schließen</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle Dateien schließen</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Logger programmieren</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibrierbericht</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibriertermine abrufen</translation>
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
        <translation>Neue Tak-Datei erstellen</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Alle Kalibrierjustierungen setzen</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Alle Kalibrierjustierungen zurücksetzen</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Alle Erstkalibrierungen setzen</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Alle Erstkalibrierungen zurücksetzen</translation>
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
        <translation>Kalibrierung aus der Cloud abrufen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Kalibrierdatei öffnen</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Register Produktion</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Stapelexport Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Stapelexport Text</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Stapelexport PDF</translation>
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
        <translation>Benutzer / Admin sichern</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Benutzer / Admin wiederherstellen</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Pendra</source>
        <translation>Pendra</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Dieses Stammverzeichnis existiert nicht: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Fertig, bitte Logger trennen: </translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Could not copy %1 to the logger.</source>
        <translation>%1 konnte nicht in den Logger kopiert werden.</translation>
    </message>
    <message>
        <source>Could not set the logger&apos;s clock.</source>
        <translation>Die Uhr des Loggers konnte nicht gestellt werden.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: nothing was written to it.</source>
        <translation>%1 wurde getrennt oder geschlossen: Es wurde nichts darauf geschrieben.</translation>
    </message>
    <message>
        <source>%1: these fields changed meanwhile and keep their new value; what you entered in them was not written: %2</source>
        <translation>%1: Diese Felder wurden inzwischen geändert und behalten ihren neuen Wert; was Sie in ihnen eingegeben haben, wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>The settings store held damaged values for these preferences; their defaults were taken:
%1</source>
        <translation>Der Einstellungsspeicher enthielt beschädigte Werte für diese Einstellungen; ihre Standardwerte wurden übernommen:
%1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Diese neue Version ist verfügbar: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Möchten Sie dieses Upgrade durchführen?</translation>
    </message>
    <message>
        <source>To upgrade to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start an upgrade itself.</source>
        <translation>Um auf Version %1 zu aktualisieren, installieren Sie sie aus den Paketen Ihrer Distribution oder aus dem Release des Projekts. Das Programm lädt selbst kein Upgrade herunter und startet keines.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: %2 is shown now.</source>
        <translation>%1 wurde getrennt oder geschlossen: Jetzt wird %2 angezeigt.</translation>
    </message>
    <message>
        <source>The settings store %1 cannot be written (is its disk full?). These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Der Einstellungsspeicher %1 kann nicht geschrieben werden (ist der Datenträger voll?). Diese Einstellungen wurden nicht gespeichert, und der nächste Start findet sie nicht:
%2</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: neither updates nor the calibration certificates of the loggers plugged can be fetched. To work without the server, tick %2.</source>
        <translation>Der Server %1 ist nicht erreichbar: Weder Updates noch die Kalibrierzertifikate der angeschlossenen Logger können abgerufen werden. Um ohne Server zu arbeiten, aktivieren Sie %2.</translation>
    </message>
    <message>
        <source>The settings store %1 would hold more than the 1 MB that is read of it (other programs&apos; keys fill it), and keeps its earlier content. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Der Einstellungsspeicher %1 würde mehr als das 1 MB enthalten, das von ihm gelesen wird (Schlüssel anderer Programme füllen ihn), und behält seinen bisherigen Inhalt. Diese Einstellungen wurden nicht gespeichert, und der nächste Start findet sie nicht:
%2</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Der Einstellungsspeicher %1 konnte weder gelesen noch beiseitegelegt werden. Diese Einstellungen wurden nicht gespeichert, und der nächste Start findet sie nicht:
%2</translation>
    </message>
    <message>
        <source>The server offers version %1, older than this version %2.
Do you want to change to the older version?</source>
        <translation>Der Server bietet Version %1 an, älter als diese Version %2.
Möchten Sie zur älteren Version wechseln?</translation>
    </message>
    <message>
        <source>To change to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start another version itself.</source>
        <translation>Um zu Version %1 zu wechseln, installieren Sie sie aus den Paketen Ihrer Distribution oder aus dem Release des Projekts. Das Programm lädt selbst keine andere Version herunter und startet keine.</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved: %2</source>
        <translation>Vom Download von %1 wurde nichts gespeichert: %2</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved. Choose another folder as &quot;%2&quot; in %3, or connect the drive that holds this one; then save the download with %4.</source>
        <translation>Vom Download von %1 wurde nichts gespeichert. Wählen Sie unter %3 einen anderen Ordner als „%2“ oder schließen Sie das Laufwerk an, auf dem dieser liegt; speichern Sie den Download dann mit %4.</translation>
    </message>
    <message>
        <source>%1 is shown now in place of %2.</source>
        <translation>Jetzt wird %1 anstelle von %2 angezeigt.</translation>
    </message>
</context>
<context>
    <name>OpenActs</name>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>The template %1 is for model %2, but %3 is model %4: nothing was loaded.</source>
        <translation>Die Vorlage %1 ist für das Modell %2, aber %3 ist ein Modell %4: Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>A logger is being configured: no template was loaded into %1.</source>
        <translation>Ein Logger wird gerade konfiguriert: In %1 wurde keine Vorlage geladen.</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>Nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>Nothing was loaded: %1</source>
        <translation>Es wurde nichts geladen: %1</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Serienproduktion</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Produktionspfad</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Barcodeleser aktivieren</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Logger stoppen</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL speichern</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT speichern</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Logger-PDF speichern</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG speichern</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Firmware-Version prüfen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Sensor lesen (Min/Max, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Datum und Uhrzeit prüfen &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Logger ausschalten</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Kalibrierung löschen</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Kalibrierung vom Server abrufen</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>VXL umbenennen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppelte Prüfung</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verlauf prüfen</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Logger konfigurieren</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Not available: no production history or rename list is kept.</source>
        <translation>Nicht verfügbar: Es wird kein Produktionsverlauf und keine Umbenennungsliste geführt.</translation>
    </message>
    <message>
        <source>Serial Number ERROR: no serial number is left for this month.</source>
        <translation>Seriennummernfehler: Für diesen Monat ist keine Seriennummer mehr frei.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Stammverzeichnis</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>%1 holds the program&apos;s own files (users, audit trail, settings or a backup of them): no file is saved or exported there.</source>
        <translation>%1 enthält die eigenen Dateien des Programms (Benutzer, Audit-Trail, Einstellungen oder eine Sicherung davon): Dort wird keine Datei gespeichert oder exportiert.</translation>
    </message>
    <message>
        <source>%1 holds other files. A backup goes into an empty folder of its own (or the folder of an earlier backup): no file is saved into a backup&apos;s folder afterwards.</source>
        <translation>%1 enthält andere Dateien. Eine Sicherung kommt in einen eigenen, leeren Ordner (oder in den Ordner einer früheren Sicherung): In den Ordner einer Sicherung wird danach keine Datei gespeichert.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne Temperatur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Interne Feuchte (%RH)</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Feuchte (%RH)</translation>
    </message>
</context>
<context>
    <name>ReadingText</name>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is never followed.</source>
        <translation>%1 ist ein symbolischer Link, dem nie gefolgt wird.</translation>
    </message>
    <message>
        <source>%1 is a FIFO, a socket or a device, which is never read.</source>
        <translation>%1 ist ein FIFO, ein Socket oder ein Gerät, das nie gelesen wird.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>%1 is larger than any file of its kind.</source>
        <translation>%1 ist größer als jede Datei seiner Art.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: a folder on its way is none (a file, a link that leads nowhere or a loop of links stands there).</source>
        <translation>%1 ist nicht erreichbar: Ein Ordner auf dem Weg dorthin ist keiner (dort steht eine Datei, ein Link, der ins Leere führt, oder eine Schleife von Links).</translation>
    </message>
    <message>
        <source>%1 was not read: the reading was stopped.</source>
        <translation>%1 wurde nicht gelesen: Das Lesen wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ReassessmentGroup</name>
    <message>
        <source>%1 does not hold the recording of %2: it was not read.</source>
        <translation>%1 enthält nicht die Aufzeichnung von %2: Die Datei wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>The recording of %1 was not read again: %2 no longer holds it.</source>
        <translation>Die Aufzeichnung von %1 wurde nicht erneut gelesen: %2 enthält sie nicht mehr.</translation>
    </message>
    <message>
        <source>%1 holds no readings: there is nothing to reassess.</source>
        <translation>%1 enthält keine Messwerte: Es gibt nichts neu zu bewerten.</translation>
    </message>
</context>
<context>
    <name>SaveActs</name>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>der Ordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>the name is a symbolic link, which is never followed</source>
        <translation>der Name ist ein symbolischer Link, dem nie gefolgt wird</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Gespeichert:</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>every copy of this name is taken</source>
        <translation>jede Kopie dieses Namens ist bereits vergeben</translation>
    </message>
    <message>
        <source>(%1 holds another recording and was kept)</source>
        <translation>(%1 enthält eine andere Aufzeichnung und wurde behalten)</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Textdateien (*.txt);;Excel-Dateien (*.csv);;PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Datei speichern unter...</translation>
    </message>
    <message>
        <source>the selection changed meanwhile: %1 was disconnected, closed or read afresh</source>
        <translation>die Auswahl hat sich inzwischen geändert: %1 wurde getrennt, geschlossen oder neu eingelesen</translation>
    </message>
    <message>
        <source>no file of this type can be written</source>
        <translation>Dateien dieses Typs können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>No PDF viewer could be started for %1</source>
        <translation>Für %1 konnte kein PDF-Betrachter gestartet werden</translation>
    </message>
    <message>
        <source>%1 holds this recording already: nothing was written.</source>
        <translation>%1 enthält diese Aufzeichnung bereits: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>(%1 holds this recording with a note or a configuration of its own and was kept)</source>
        <translation>(%1 enthält diese Aufzeichnung mit einer eigenen Notiz oder Konfiguration und wurde behalten)</translation>
    </message>
    <message>
        <source>it changed since it was opened (it holds another recording, or a note of its own) and was kept as it is. File &gt; Save saves the note with this recording into the output folder.</source>
        <translation>sie hat sich seit dem Öffnen geändert (sie enthält eine andere Aufzeichnung oder eine eigene Notiz) und wurde unverändert behalten. Datei &gt; Speichern speichert die Notiz mit dieser Aufzeichnung im Ausgabeordner.</translation>
    </message>
    <message>
        <source>(%1 It was left as it is.)</source>
        <translation>(%1 Es wurde belassen, wie es ist.)</translation>
    </message>
</context>
<context>
    <name>SecondInstance</name>
    <message>
        <source>Talverin Manager is already running.</source>
        <translation>Talverin Manager läuft bereits.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created, as its folder may not be written to.</source>
        <translation>Talverin Manager kann nicht starten: Die Sperrdatei %1 kann nicht angelegt werden, da in ihren Ordner nicht geschrieben werden darf.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created or written. Check that the disk is not full and that its folder exists.</source>
        <translation>Talverin Manager kann nicht starten: Die Sperrdatei %1 kann nicht angelegt oder geschrieben werden. Prüfen Sie, ob der Datenträger voll ist und ob ihr Ordner existiert.</translation>
    </message>
</context>
<context>
    <name>ServerAnswer</name>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>HTTP status %1, not what was asked for</source>
        <translation>HTTP-Status %1, aber nicht das Angeforderte</translation>
    </message>
    <message>
        <source>no HTTP reply</source>
        <translation>keine HTTP-Antwort</translation>
    </message>
    <message>
        <source>reply broken off</source>
        <translation>Antwort abgebrochen</translation>
    </message>
    <message>
        <source>reply larger than %1 KB</source>
        <translation>Antwort größer als %1 KB</translation>
    </message>
    <message>
        <source>reply unreadable</source>
        <translation>Antwort unlesbar</translation>
    </message>
    <message>
        <source>reply not in time</source>
        <translation>Antwort nicht rechtzeitig</translation>
    </message>
</context>
<context>
    <name>ShortDataFile</name>
    <message>
        <source>%1 is shorter than any %2 data file (%3 bytes, where every one holds at least %4): it may be damaged.</source>
        <translation>%1 ist kürzer als jede %2-Datendatei (%3 Bytes, wo jede mindestens %4 enthält): Sie ist möglicherweise beschädigt.</translation>
    </message>
</context>
<context>
    <name>TemplateTab</name>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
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
        <translation>Die Vorlagendatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Bereit: %1 anschließen...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Bereit: Logger anschließen...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <source>A template button configures loggers: %1</source>
        <translation>Eine Vorlagenschaltfläche konfiguriert Logger: %1</translation>
    </message>
</context>
<context>
    <name>UserFolderBackup</name>
    <message>
        <source>Restore: name and password of an administrator of the backup</source>
        <translation>Wiederherstellen: Name und Passwort eines Administrators der Sicherung</translation>
    </message>
    <message>
        <source>No administrator of the backup was given.</source>
        <translation>Es wurde kein Administrator der Sicherung angegeben.</translation>
    </message>
    <message>
        <source>%1 is not an active administrator of this backup, or the password is wrong.
Only an administrator of the backup may restore it here: ask one to give their name and password.</source>
        <translation>%1 ist kein aktiver Administrator dieser Sicherung, oder das Passwort ist falsch.
Nur ein Administrator der Sicherung kann sie hier wiederherstellen: Bitten Sie einen, Namen und Passwort einzugeben.</translation>
    </message>
    <message>
        <source>The user file cannot be read. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Die Benutzerdatei kann nicht gelesen werden. Sie wurde aufbewahrt als:
%1
Niemand kann sich anmelden, bis ein Administrator eine Sicherung des Benutzerordners wiederherstellt.</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Zielpfad der Sicherung</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sicherung fehlgeschlagen.
Fehler</translation>
    </message>
    <message>
        <source>Backup cancelled.
No backup was written into %1.</source>
        <translation>Sicherung abgebrochen.
In %1 wurde keine Sicherung geschrieben.</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>Sicherung abgeschlossen.
%1
Erfolgreich</translation>
    </message>
    <message>
        <source>The folder keeps its earlier files. Check that it may be written to and that the disk is not full.</source>
        <translation>Der Ordner behält seine bisherigen Dateien. Prüfen Sie, ob in ihn geschrieben werden darf und ob der Datenträger voll ist.</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Pfad für Wiederherstellung</translation>
    </message>
    <message>
        <source>Restore cancelled.
Nothing was restored.</source>
        <translation>Wiederherstellung abgebrochen.
Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>This backup has no manifest: its files cannot be checked. Restore anyway?</source>
        <translation>Diese Sicherung hat kein Manifest: Ihre Dateien können nicht geprüft werden. Trotzdem wiederherstellen?</translation>
    </message>
    <message>
        <source>Choose another backup: a folder this program wrote, with its files as they were written.</source>
        <translation>Wählen Sie eine andere Sicherung: einen Ordner, den dieses Programm geschrieben hat, mit den Dateien, wie sie geschrieben wurden.</translation>
    </message>
    <message>
        <source>Restore Failed.</source>
        <translation>Wiederherstellung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success</source>
        <translation>Wiederherstellung abgeschlossen.
%1
Erfolgreich</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Starten Sie die Anwendung neu...</translation>
    </message>
    <message>
        <source>The users cannot be read: %1
Nobody can log in until %2 is the folder that holds them.</source>
        <translation>Die Benutzer können nicht gelesen werden: %1
Niemand kann sich anmelden, bis %2 der Ordner ist, der sie enthält.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but its check was cancelled: whether Restore takes it is not known.</source>
        <translation>Die Sicherung wurde in %1 geschrieben, aber ihre Prüfung wurde abgebrochen: Ob die Wiederherstellung sie annimmt, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but Restore would refuse it: %2</source>
        <translation>Die Sicherung wurde in %1 geschrieben, aber die Wiederherstellung würde sie ablehnen: %2</translation>
    </message>
    <message>
        <source>The user file holds no administrator who can log in, so nobody could manage the users. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Die Benutzerdatei enthält keinen Administrator, der sich anmelden kann, daher könnte niemand die Benutzer verwalten. Sie wurde aufbewahrt als:
%1
Niemand kann sich anmelden, bis ein Administrator eine Sicherung des Benutzerordners wiederherstellt.</translation>
    </message>
    <message>
        <source>The user file is missing, and its copy could not be put back in its place:
%1
Nobody can log in until it is put back (check that the user folder may be written to, then start again) or an administrator restores a backup of the user folder.</source>
        <translation>Die Benutzerdatei fehlt, und ihre Kopie konnte nicht an ihre Stelle zurückgelegt werden:
%1
Niemand kann sich anmelden, bis sie zurückgelegt ist (prüfen Sie, ob in den Benutzerordner geschrieben werden darf, und starten Sie dann neu) oder ein Administrator eine Sicherung des Benutzerordners wiederherstellt.</translation>
    </message>
</context>
<context>
    <name>UsersTab</name>
    <message>
        <source>User / Admin</source>
        <translation>Benutzer / Admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Das Passwort muss mindestens 6 Zeichen enthalten, darunter mindestens 1 Ziffer und 1 Großbuchstaben.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Mitarbeiter-ID:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Konto läuft ab:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Passw. läuft ab (Tage):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Zugriffsebene:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Betrachter</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Aktiv?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Nach Ablauf des Passworts kann das Konto entsperrt werden durch:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Zeit bis zur Abmeldung (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Nachricht zum Audit-Trail hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audit-Trail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Warnung!

Passwort falsch, bitte erneut versuchen...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Dieser Benutzername ist bereits vergeben: </translation>
    </message>
    <message>
        <source>The last administrator who can log in must stay one.</source>
        <translation>Der letzte Administrator, der sich anmelden kann, muss Administrator bleiben.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be deactivated.</source>
        <translation>Der letzte Administrator, der sich anmelden kann, kann nicht deaktiviert werden.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be removed.</source>
        <translation>Der letzte Administrator, der sich anmelden kann, kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The user who is logged in cannot be removed.</source>
        <translation>Der angemeldete Benutzer kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The automatic logout needs a time of at least 1 minute.</source>
        <translation>Die automatische Abmeldung erfordert eine Zeit von mindestens 1 Minute.</translation>
    </message>
    <message>
        <source>(The first %1 bytes of this day are not shown here; the whole trail is in %2)</source>
        <translation>(Die ersten %1 Bytes dieses Tages werden hier nicht angezeigt; der vollständige Trail steht in %2)</translation>
    </message>
    <message>
        <source>The account cannot end at %1: that time has passed. It still ends at %2.</source>
        <translation>Das Konto kann nicht am %1 enden: Dieser Zeitpunkt ist vorbei. Es endet weiterhin am %2.</translation>
    </message>
    <message>
        <source>A user keeps at least one access level, so %1 stays ticked. Tick the level the user is to have first, then untick %1.</source>
        <translation>Ein Benutzer behält mindestens eine Zugriffsebene, daher bleibt %1 angehakt. Haken Sie zuerst die Ebene an, die der Benutzer haben soll, und entfernen Sie dann den Haken bei %1.</translation>
    </message>
</context>
</TS>
