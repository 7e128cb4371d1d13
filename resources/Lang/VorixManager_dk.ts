<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>AccessRights</name>
    <message>
        <source>Nobody is logged in.</source>
        <translation>Ingen er logget ind.</translation>
    </message>
    <message>
        <source>Your access level does not allow opening or closing files.</source>
        <translation>Dit adgangsniveau tillader ikke at åbne eller lukke filer.</translation>
    </message>
    <message>
        <source>Your access level does not allow saving files.</source>
        <translation>Dit adgangsniveau tillader ikke at gemme filer.</translation>
    </message>
    <message>
        <source>Your access level does not allow exporting files.</source>
        <translation>Dit adgangsniveau tillader ikke at eksportere filer.</translation>
    </message>
    <message>
        <source>Your access level does not allow configuring loggers.</source>
        <translation>Dit adgangsniveau tillader ikke at konfigurere loggere.</translation>
    </message>
    <message>
        <source>This needs the administrator access level.</source>
        <translation>Dette kræver adgangsniveauet administrator.</translation>
    </message>
</context>
<context>
    <name>AlarmOrder</name>
    <message>
        <source>the alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5)</source>
        <translation>alarmniveauerne for %1 er ikke i rækkefølge: %2 (%3) skal ligge over %4 (%5)</translation>
    </message>
</context>
<context>
    <name>AuditTrail</name>
    <message>
        <source>The audit trail cannot be written: %1</source>
        <translation>Revisionssporet kan ikke skrives: %1</translation>
    </message>
</context>
<context>
    <name>BackupFolderWait</name>
    <message>
        <source>Reading the backup folder...</source>
        <translation>Læser sikkerhedskopimappen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Monaco&apos;; font-size:12pt;&quot;&gt;1.05.24 - 10/07/2017: Første offentlige version: download, graf og datatabel for TakLcd-loggere&lt;br /&gt;1.05.27 - 10/21/2017: Tekst- og CSV-eksport; skilletegn og decimaltegn i indstillingerne&lt;br /&gt;1.05.30 - 11/04/2017: PDF-datarapport med oversigt, graf og statistik&lt;br /&gt;1.05.33 - 11/18/2017: TakLcdMu-loggere: fugtighedskurve og alarmer&lt;br /&gt;1.05.36 - 12/02/2017: Enhedsliste med flere loggere på én gang&lt;br /&gt;1.06.01 - 12/16/2017: Gennemsnitlig kinetisk temperatur i statistikken&lt;br /&gt;1.06.04 - 12/30/2017: Automatisk lagring af en downloadet logger&lt;br /&gt;1.06.07 - 01/13/2018: Fanen konfiguration: start- og stopindstillinger&lt;br /&gt;1.06.10 - 01/27/2018: Alarmforsinkelser og totaler pr. niveau&lt;br /&gt;1.06.13 - 02/10/2018: Graftemaer og -farver i indstillingerne&lt;br /&gt;1.07.01 - 02/24/2018: Hurtigere download af loggere med fuld hukommelse&lt;br /&gt;1.07.04 - 03/10/2018: Loggerens ur indstillet i den valgte tidszone&lt;br /&gt;1.07.07 - 03/24/2018: Undermapper efter dato, serienummer, navn eller beskrivelse&lt;br /&gt;1.07.10 - 04/07/2018: oTub-loggere: to temperaturkanaler&lt;br /&gt;1.07.13 - 04/21/2018: Adgangskodebeskyttelse af loggere og filer&lt;br /&gt;1.08.01 - 05/05/2018: Statistiktabel ved siden af grafen&lt;br /&gt;1.08.04 - 05/19/2018: Zoomstatistik og minimum-/maksimummarkører&lt;br /&gt;1.08.07 - 06/02/2018: Loggerens PDF-skabelon skrevet ved konfigurationen&lt;br /&gt;1.08.10 - 06/16/2018: Firmwareopdatering af TakLcd-loggere&lt;br /&gt;1.08.13 - 06/30/2018: Firmwareopdateringen bevarer loggerens konfiguration&lt;br /&gt;1.09.01 - 07/14/2018: Målingssider i PDF-rapporten&lt;br /&gt;1.09.04 - 07/28/2018: Bogmærker vist i grafen og i rapporten&lt;br /&gt;1.09.07 - 08/11/2018: Graf for flere loggere synkroniseret efter dato og klokkeslæt&lt;br /&gt;1.09.10 - 08/25/2018: Graf for flere loggere synkroniseret fra den første måling&lt;br /&gt;1.09.13 - 09/08/2018: Søgning efter opdateringer ved start, kan slås fra&lt;br /&gt;1.10.01 - 09/22/2018: Kinesiske og japanske etiketter i PDF-rapporten&lt;br /&gt;1.10.04 - 10/06/2018: Danske, tyske, franske og hollandske oversættelser&lt;br /&gt;1.10.07 - 10/20/2018: Italienske, polske, portugisiske og spanske oversættelser&lt;br /&gt;1.10.10 - 11/03/2018: Vietnamesisk oversættelse&lt;br /&gt;1.11.01 - 11/17/2018: TakMu-loggere: temperatur og fugtighed&lt;br /&gt;1.11.04 - 12/01/2018: LCD-menuindstillinger for TakLcdMu-loggere&lt;br /&gt;1.11.07 - 12/15/2018: Skabelonknapper til gentagne konfigurationer&lt;br /&gt;1.11.10 - 12/29/2018: Skabelonadministration bag sin egen adgangskode&lt;br /&gt;1.12.01 - 01/12/2019: Kalibreringskoefficienter downloadet til oTub-loggere&lt;br /&gt;1.12.04 - 01/27/2019: Link til kalibreringscertifikatet i PDF-rapporten&lt;br /&gt;1.12.07 - 02/10/2019: Genvurdering af alarmer over et valgt tidsrum&lt;br /&gt;1.12.10 - 02/24/2019: Tekst tilføjet til grafen i en gemt fil&lt;br /&gt;1.13.01 - 03/10/2019: JPG-billede af grafen gemt sammen med de andre filer&lt;br /&gt;1.13.04 - 03/24/2019: Kopi af grafen til udklipsholderen&lt;br /&gt;1.13.07 - 04/07/2019: Forsinkelse af startknappen for TakLcdMu-loggere&lt;br /&gt;1.13.10 - 04/21/2019: Turtællere på fanen konfiguration&lt;br /&gt;1.14.01 - 05/05/2019: Batteriniveau vist for tilsluttede loggere&lt;br /&gt;1.14.04 - 05/19/2019: Signaturforklaringen kan flyttes i grafen&lt;br /&gt;1.14.07 - 06/02/2019: Nøjagtighedserklæring til produktionen&lt;br /&gt;1.14.10 - 06/16/2019: Produktionslog pr. år&lt;br /&gt;1.15.01 - 06/30/2019: Brugeradministration med adgangsniveauer&lt;br /&gt;1.15.04 - 07/14/2019: Daglig revisionslog over brugerhandlinger&lt;br /&gt;1.15.07 - 07/28/2019: Automatisk logout efter en fastsat tid&lt;br /&gt;1.15.10 - 08/11/2019: Sikkerhedskopiering og gendannelse af brugerfiler&lt;br /&gt;1.16.01 - 08/25/2019: Regler for adgangskoder og tvungen ændring af adgangskode&lt;br /&gt;1.16.04 - 09/08/2019: Hurtigere tegning af lange optagelser&lt;br /&gt;1.16.07 - 09/22/2019: Farver i datatabellen for alarmværdier&lt;br /&gt;1.16.10 - 10/06/2019: Fahrenheit i hele grafen, tabellerne og rapporterne&lt;br /&gt;1.17.01 - 10/20/2019: Tidszoner med halve og kvarte timer&lt;br /&gt;1.17.04 - 11/03/2019: PDF åbnet efter lagring, når det ønskes&lt;br /&gt;1.17.07 - 11/17/2019: Forbedret genkendelse af loggerdrev&lt;br /&gt;1.17.10 - 12/01/2019: Opdatering af kalibreringsdatoen fra certifikatserveren&lt;br /&gt;1.18.01 - 12/15/2019: Rapport over varmebehandlingsprotokollen&lt;br /&gt;1.18.04 - 12/29/2019: Kvalitetsrapport for produktionspartier&lt;br /&gt;1.18.07 - 01/12/2020: Firmwarefiler i Intel HEX- eller billedformat&lt;br /&gt;1.18.10 - 01/26/2020: Firmwareopdatering af TakLcdMu- og TakMu-loggere&lt;br /&gt;1.19.01 - 02/09/2020: Firmwareopdatering af oTub-loggere&lt;br /&gt;1.19.04 - 02/23/2020: Logger-PDF med fugtighedsgraf&lt;br /&gt;1.19.07 - 03/08/2020: Alarmbånd tegnet udfyldt i grafen&lt;br /&gt;1.19.10 - 03/22/2020: Rapportens grafområder hentet fra grafen&lt;br /&gt;1.20.01 - 04/05/2020: Område for rapportens fugtighedsgraf&lt;br /&gt;1.20.04 - 04/19/2020: Rettelser i CSV-eksporten af flere loggere&lt;br /&gt;1.20.07 - 05/03/2020: Rettelser i genvurderingen af fugtighedsalarmer&lt;br /&gt;1.20.10 - 05/18/2020: Vedligeholdelsesversion: rettelser af stabilitet og oversættelse&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmanavn</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Programnavn</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Made for the people who keep goods cold, by the Talverin team.</source>
        <translation>Lavet af Talverin-teamet til dem, der holder varer kolde.</translation>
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
        <translation>Serverens svar var større end %1 KB og blev kasseret.</translation>
    </message>
    <message>
        <source>The server&apos;s reply did not arrive in time and was dropped.</source>
        <translation>Serverens svar kom ikke i tide og blev kasseret.</translation>
    </message>
    <message>
        <source>The server&apos;s reply came in a form that cannot be read and was dropped.</source>
        <translation>Serverens svar kom i en form, der ikke kan læses, og blev kasseret.</translation>
    </message>
    <message>
        <source>The server&apos;s reply broke off before its end and was dropped.</source>
        <translation>Serverens svar blev afbrudt før sin afslutning og blev kasseret.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was no HTTP reply and was dropped.</source>
        <translation>Serverens svar var ikke et HTTP-svar og blev kasseret.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>The settings store could not be read and the default preferences apply; its damaged file is %1.</source>
        <translation>Indstillingerne kunne ikke læses, og standardindstillingerne gælder; den beskadigede fil er %1.</translation>
    </message>
    <message>
        <source>Unreadable values were dropped from the settings store: %1.</source>
        <translation>Ulæselige værdier blev fjernet fra indstillingerne: %1.</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside: the default preferences apply, and changes to them are not kept while it stays there.</source>
        <translation>Indstillingsfilen %1 kunne hverken læses eller flyttes til side: standardindstillingerne gælder, og ændringer af dem gemmes ikke, så længe den ligger der.</translation>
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
        <translation>Loggertype:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Aktuel firmwareversion:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Ny firmwarefil:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Ny firmwareversion:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Opgrader</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmwareopgradering... %1 %2</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>%1 (*.hex *.vxf)</source>
        <translation>%1 (*.hex *.vxf)</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Venter på, at loggeren genstarter...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>Loggeren svarede ikke inden for %1 s.</translation>
    </message>
    <message>
        <source>Its configuration is kept in %1.</source>
        <translation>Dens konfiguration er gemt i %1.</translation>
    </message>
    <message>
        <source>No logger is connected.</source>
        <translation>Ingen logger er tilsluttet.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a firmware image for this logger.</source>
        <translation>Firmwarefilen %1 er ikke et firmwareimage til denne logger.</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be written.</source>
        <translation>Sikkerhedskopien af konfigurationen %1 kan ikke skrives.</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Genstart logger</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Forbered firmwareopgradering</translation>
    </message>
    <message>
        <source>The upgrade request cannot be written to the logger.</source>
        <translation>Opgraderingsanmodningen kan ikke skrives til loggeren.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Firmwarefilen %1 kan ikke læses.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a valid Intel HEX file.</source>
        <translation>Firmwarefilen %1 er ikke en gyldig Intel HEX-fil.</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged: its checksum does not match.</source>
        <translation>Firmwarefilen %1 er beskadiget: dens kontrolsum passer ikke.</translation>
    </message>
    <message>
        <source>The firmware file %1 has the wrong size for a firmware image.</source>
        <translation>Firmwarefilen %1 har den forkerte størrelse til et firmwareimage.</translation>
    </message>
    <message>
        <source>The firmware file %1 is for another logger model.</source>
        <translation>Firmwarefilen %1 er til en anden loggermodel.</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no firmware version for this logger model.</source>
        <translation>Firmwarefilen %1 indeholder ingen firmwareversion til denne loggermodel.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Overfør firmware...</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger.</source>
        <translation>Firmwaren kan ikke skrives til loggeren.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Omkonfigurer loggeren...</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be read; it is kept.</source>
        <translation>Sikkerhedskopien af konfigurationen %1 kan ikke læses; den bevares.</translation>
    </message>
    <message>
        <source>The configuration cannot be written back to the logger. It is kept in %1.</source>
        <translation>Konfigurationen kan ikke skrives tilbage til loggeren. Den er gemt i %1.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Opgradering fuldført...</translation>
    </message>
    <message>
        <source>The firmware file %1 is neither an Intel HEX file (.hex) nor a firmware image (.vxf).</source>
        <translation>Firmwarefilen %1 er hverken en Intel HEX-fil (.hex) eller et firmwareimage (.vxf).</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Firmwarefilen %1 er tom.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: this dialog upgrades no other logger. Open it again for the logger to upgrade.</source>
        <translation>%1 blev frakoblet eller lukket: denne dialog opgraderer ingen anden logger. Åbn den igen for den logger, der skal opgraderes.</translation>
    </message>
    <message>
        <source>%1 on %2 is another unit with the same serial number: nothing is written to it.</source>
        <translation>%1 på %2 er en anden enhed med samme serienummer: der skrives intet til den.</translation>
    </message>
    <message>
        <source>The logger read from %1 is not %2 back from its restart: nothing was written to it. The configuration of %2 is kept in %3.</source>
        <translation>Loggeren læst fra %1 er ikke %2 efter genstarten: der blev ikke skrevet noget til den. Konfigurationen af %2 er gemt i %3.</translation>
    </message>
    <message>
        <source>The upgrade request could not be taken back from %1.</source>
        <translation>Opgraderingsanmodningen kunne ikke trækkes tilbage fra %1.</translation>
    </message>
    <message>
        <source>The upgrade request was taken back from %1.</source>
        <translation>Opgraderingsanmodningen blev trukket tilbage fra %1.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: every name for it in %1 is taken.</source>
        <translation>Konfigurationssikkerhedskopien kan ikke skrives: alle navne til den i %1 er optaget.</translation>
    </message>
    <message>
        <source>The configuration backup %1 was changed or removed during the upgrade: the configuration written back is the one backed up, and the file was left as it is.</source>
        <translation>Konfigurationssikkerhedskopien %1 blev ændret eller fjernet under opgraderingen: den konfiguration, der blev skrevet tilbage, er den sikkerhedskopierede, og filen blev ladt urørt.</translation>
    </message>
    <message>
        <source>The data file of %1 cannot be read: nothing was written to it.</source>
        <translation>Datafilen for %1 kan ikke læses: der blev ikke skrevet noget til den.</translation>
    </message>
    <message>
        <source>%1 was disconnected before its configuration was written back. The configuration is kept in %2.</source>
        <translation>%1 blev frakoblet, før dens konfiguration blev skrevet tilbage. Konfigurationen er gemt i %2.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: %1</source>
        <translation>Sikkerhedskopien af konfigurationen kan ikke skrives: %1</translation>
    </message>
    <message>
        <source>The upgrade of %1 did not start: %2.</source>
        <translation>Opgraderingen af %1 blev ikke startet: %2.</translation>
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
        <translation>LCD-menu</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktuel værdi</translation>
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
        <translation>Alarmer</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Målinger</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Dato / klokkeslæt</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / stop</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-indstillinger</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Vis alarmer</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Skift mellem temp./fugt.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Fugt. stor / temp. lille</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Automatic save failed: </source>
        <translation>Automatisk lagring mislykkedes: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Beskrivelse af kalibreringscertifikat opdateret:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Datoer for kalibreringscertifikat opdateret:</translation>
    </message>
    <message>
        <source>An interrupted write had left the files of the logger volume %1 incomplete: they were made whole again.</source>
        <translation>En afbrudt skrivning havde efterladt filerne på loggerens drev %1 ufuldstændige: de er gjort hele igen.</translation>
    </message>
    <message>
        <source>The recording is empty and was not saved: %1 exists already.</source>
        <translation>Optagelsen er tom og blev ikke gemt: %1 findes allerede.</translation>
    </message>
    <message>
        <source>The saved files %1 were kept; this download was saved as %2.</source>
        <translation>De gemte filer %1 blev bevaret; denne download blev gemt som %2.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 came after its request was given up and was dropped.</source>
        <translation>Serverens svar %1 kom, efter at anmodningen var opgivet, og blev kasseret.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 came after its request was given up and was dropped.</source>
        <translation>Serverens svar %1 til logger %2 kom, efter at anmodningen var opgivet, og blev kasseret.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be read.</source>
        <translation>Kalibreringsfilen til %1 kunne ikke læses.</translation>
    </message>
    <message>
        <source>The calibration file for %1 names no valid sensor id.</source>
        <translation>Kalibreringsfilen til %1 angiver intet gyldigt sensor-ID.</translation>
    </message>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>Kalibreringsfejl for %1: %2 punkter, en logger kan højst rumme %3.</translation>
    </message>
    <message>
        <source>The calibration dates of %1 from the server cannot be read.</source>
        <translation>Kalibreringsdatoerne for %1 fra serveren kan ikke læses.</translation>
    </message>
    <message>
        <source>Reply %1: %2</source>
        <translation>Svar %1: %2</translation>
    </message>
    <message>
        <source>Logger %1, reply %2: %3</source>
        <translation>Logger %1, svar %2: %3</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for %2 is no calibration file (plain text starting with [Settings]) and was dropped.</source>
        <translation>Serverens svar %1 til %2 er ingen kalibreringsfil (ren tekst, der begynder med [Settings]) og blev kasseret.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: it was asked for before that logger was read afresh, and the unit read since gets nothing of it.</source>
        <translation>Serverens svar %1 til logger %2 blev kasseret: det blev anmodet om, før loggeren blev læst på ny, og den enhed, der er læst siden, får intet af det.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was disconnected or closed.</source>
        <translation>Serverens svar %1 til logger %2 blev kasseret: loggeren blev frakoblet eller lukket.</translation>
    </message>
    <message>
        <source>The file %1 held no key proving this program&apos;s interrupted writes its own; it was moved aside as %2, and a new key is kept in its place.</source>
        <translation>Filen %1 indeholdt ingen nøgle, der beviser, at afbrudte skrivninger er programmets egne; den blev flyttet til side som %2, og en ny nøgle gemmes i dens sted.</translation>
    </message>
    <message>
        <source>The key proving this program&apos;s interrupted writes its own cannot be kept in %1. It is held until the program ends: a write cut short from now on is not proven this program&apos;s own after a restart.</source>
        <translation>Nøglen, der beviser, at afbrudte skrivninger er programmets egne, kan ikke gemmes i %1. Den holdes, indtil programmet slutter: en skrivning, der afbrydes fra nu af, kan efter en genstart ikke bevises at være programmets egen.</translation>
    </message>
    <message>
        <source>The logger on %1 was not read: its data file %2 cannot be read.</source>
        <translation>Loggeren på %1 blev ikke læst: dens datafil %2 kan ikke læses.</translation>
    </message>
    <message>
        <source>The settings store does not say whether user administration is on: it was damaged or missing. As the user folder holds users, user administration stays on and the login comes first. This was written to the audit trail.</source>
        <translation>Indstillingslageret angiver ikke, om brugeradministrationen er slået til: det var beskadiget eller manglede. Da brugermappen indeholder brugere, forbliver brugeradministrationen slået til, og login kommer først. Dette er skrevet i revisionssporet.</translation>
    </message>
    <message>
        <source>The time zone the computer names (TZ=%1) is not one known here: the loggers&apos; clocks are set in the time zone %2.</source>
        <translation>Den tidszone, computeren angiver (TZ=%1), er ikke kendt her: loggernes ure indstilles i tidszonen %2.</translation>
    </message>
    <message>
        <source>The computer names no time zone known here: the loggers&apos; clocks are set in the time zone %1.</source>
        <translation>Computeren angiver ingen tidszone, der er kendt her: loggernes ure indstilles i tidszonen %1.</translation>
    </message>
    <message>
        <source>Choose the lab&apos;s zone in File &gt; Preferences..., General tab, &quot;Time Zone:&quot;.</source>
        <translation>Vælg laboratoriets tidszone under Fil &gt; Præferencer..., fanen Generelt, &quot;Tidszone:&quot;.</translation>
    </message>
    <message>
        <source>The logger on %1 waits until %2 on %3 is disconnected: one logger of a family is read at a time.</source>
        <translation>Loggeren på %1 venter, indtil %2 på %3 er frakoblet: der læses én logger ad gangen fra hver familie.</translation>
    </message>
    <message>
        <source>The download was saved as %1.</source>
        <translation>Downloaden blev gemt som %1.</translation>
    </message>
    <message>
        <source>The update check failed: the server&apos;s version text %1 names no version.</source>
        <translation>Opdateringskontrollen mislykkedes: serverens versionstekst %1 angiver ingen version.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be updated: %2.</source>
        <translation>Kalibreringscertifikatet for %1 kunne ikke opdateres: %2.</translation>
    </message>
    <message>
        <source>The update check at the server %1 failed: %2.</source>
        <translation>Opdateringskontrollen hos serveren %1 mislykkedes: %2.</translation>
    </message>
    <message>
        <source>The calibration coefficients for %1 could not be downloaded: %2.</source>
        <translation>Kalibreringskoefficienterne til %1 kunne ikke hentes: %2.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be downloaded: %2.</source>
        <translation>Kalibreringscertifikatet for %1 kunne ikke hentes: %2.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be downloaded: %2.</source>
        <translation>Kalibreringsfilen til %1 kunne ikke hentes: %2.</translation>
    </message>
    <message>
        <source>Calibration file not found on the server: %1 (%2).</source>
        <translation>Kalibreringsfilen blev ikke fundet på serveren: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 lies on the logger volume %2: a logger&apos;s files are its own, and no file is saved or exported onto its volume.</source>
        <translation>%1 ligger på loggerens drev %2: en loggers filer er dens egne, og ingen fil gemmes eller eksporteres på dens drev.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was renamed %3 since it was asked for, and gets nothing of it.</source>
        <translation>Serverens svar %1 til logger %2 blev kasseret: loggeren blev omdøbt til %3, efter at svaret blev anmodet om, og får intet af det.</translation>
    </message>
    <message>
        <source>%1 This download was saved beside it as %2.</source>
        <translation>%1 Denne download blev gemt ved siden af som %2.</translation>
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
        <translation>Ingen adgangskode</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Angiv adgangskode</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Indtast ny adgangskode</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Indtast ny adgangskode igen</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maksimal længde på adgangskode: 16 tegn</translation>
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
        <translation>Denne logger / fil er beskyttet med adgangskode.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Logger %1 (%2)</source>
        <translation>Datalogger %1 (%2)</translation>
    </message>
    <message>
        <source>This password is not the right one.</source>
        <translation>Denne adgangskode er ikke den rigtige.</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Total Records:</source>
        <translation>Målinger i alt:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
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
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maksimal fugtighed:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maksimal temperatur:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Minimal fugtighed:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimal temperatur:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gennemsnitlig fugtighed:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gennemsnitlig temperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Middel kinetisk temp.:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tid inden for spec.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptidspunkt:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Oversigt / statistik</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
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
        <translation>Tid/dato (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Målinger</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Noter:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Fugtighed %R.H.</translation>
    </message>
    <message>
        <source>The logger PDF could not be drawn.</source>
        <translation>Loggerens PDF kunne ikke tegnes.</translation>
    </message>
    <message>
        <source>The logger PDF could not be written to %1.</source>
        <translation>Loggerens PDF kunne ikke skrives til %1.</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmer (tid over / under alarmgrænser)</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/statistik</translation>
    </message>
    <message>
        <source>No logger PDF for this logger.</source>
        <translation>Ingen logger-PDF til denne logger.</translation>
    </message>
    <message>
        <source>Vorix Virus Heat Treat Protocol    File Created:</source>
        <translation>Vorix virus-varmebehandlingsprotokol    Fil oprettet:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Kvalitetsrapport               Fil oprettet:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>sommertid</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>I startforsinkelse</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Hukommelse fuld</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Målinger nået</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstillet</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter ikke angivet</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Enhedsnavn:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Enhedstype:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tidszone</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-enhed:</translation>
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
        <translation>Temp.-område:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Fugtområde:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Måleinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startforsinkelse:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptid:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Fugt.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Sammenhængende</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Uden for spec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ikke angivet</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kalibrering forfalder:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Fil oprettet af:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Denne TakLcd med en nøjagtighed på +/-0.3°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F) er kalibreret i Vorix&apos; kalibreringskammer.</translation>
    </message>
    <message>
        <source>This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Denne TakLcd har en nøjagtighed på +/-0.3°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Denne TakMu med en nøjagtighed på +/-0.3°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F) er kalibreret i Vorix&apos; kalibreringskammer.</translation>
    </message>
    <message>
        <source>This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Denne TakMu har en nøjagtighed på +/-0.3°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifikationer &amp; konfiguration</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Oversigt / statistik         Fil oprettet:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Det anvendte referenceudstyr er sporbart til National Institute of Standards and Technology. Enhed:</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Flergangs int. temp.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Flergangs temp./fugt</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Flergangs ekst. temp.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Engangs int. temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Flergangs int. temp./fugt</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Flergangs smart logger</translation>
    </message>
    <message>
        <source>This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C (°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber.</source>
        <translation>Denne uJar med en nøjagtighed på +/-0.5°C ved -40°C til -10°C, +/-0.3°C ved -10°C til 80°C (+/-0.9°F ved -40°F til 14°F, +/-0.6°F ved 14°F til 176°F) og en opløsning på 0.01°C (°F) er kalibreret for temperatur i Talverin Recorders&apos; kalibreringskammer.</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been tested in the environmental chamber of Vorix.</source>
        <translation>Denne TakLcd med en nøjagtighed på +/-0.3°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F) er testet i Vorix&apos; klimakammer.</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Forløbet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 sek.</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Konfigureret af:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Konfigureret den:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Denne TakLcd med en nøjagtighed på +/-0.3°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F).</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 til %2</translation>
    </message>
    <message>
        <source>%1: no font of this computer prints these letters; the PDF shows &quot;%2&quot; for each.</source>
        <translation>%1: Ingen skrifttype på denne computer udskriver disse bogstaver; PDF&apos;en viser &quot;%2&quot; for hvert.</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Production stopped: the user has no right to configure loggers.</source>
        <translation>Produktion stoppet: Brugeren har ikke ret til at konfigurere loggere.</translation>
    </message>
    <message>
        <source>Production stopped: the user logged out.</source>
        <translation>Produktion stoppet: Brugeren loggede ud.</translation>
    </message>
    <message>
        <source>Production stopped: the user was logged out automatically.</source>
        <translation>Produktion stoppet: Brugeren blev logget ud automatisk.</translation>
    </message>
    <message>
        <source>Production log: ERROR, %1 was not configured. %2</source>
        <translation>Produktionslog: FEJL, %1 blev ikke konfigureret. %2</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Venter på stregkode-serienummer #</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Stopper %1...</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Gem VXL</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Gem %1</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Gem loggerens PDF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Læs sensor</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Denne logger er ikke konfigureret !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>Temperaturfejl = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>Fugtighedsfejl = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Loggerens dato og klokkeslæt=%1
er forkert: %2sek.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Kontrollér version</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Opgrader firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1 Logger=%2</source>
        <translation>Forkert loggertype. Skabelon=%1 Logger=%2</translation>
    </message>
    <message>
        <source>Load Template: %1</source>
        <translation>Indlæs skabelon: %1</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Hent kalibreringsjusteringer fra serveren</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>FEJL: Kalibreringsfil ikke fundet...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Hent kalibreringsdatoer</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Konfigurér logger</translation>
    </message>
    <message>
        <source>Reset the Logger</source>
        <translation>Nulstil loggeren</translation>
    </message>
    <message>
        <source>Reset Logger...</source>
        <translation>Nulstiller loggeren...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Venter på, at loggeren genstarter...</translation>
    </message>
    <message>
        <source>Start Double Check...</source>
        <translation>Starter dobbeltkontrol...</translation>
    </message>
    <message>
        <source>Double Check (PDF) ERROR</source>
        <translation>Dobbeltkontrol (PDF): FEJL</translation>
    </message>
    <message>
        <source>Double Check (VXL) ERROR</source>
        <translation>Dobbeltkontrol (VXL): FEJL</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Sluk loggeren</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>FEJL...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Færdig...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Firmwareversion: FEJL </translation>
    </message>
    <message>
        <source> OFF </source>
        <translation> SLUKKET </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Dobbeltkontrol: OK</translation>
    </message>
    <message>
        <source> Serial Number ERROR: no serial number is left for this month.</source>
        <translation> Serienummerfejl: der er ikke flere serienumre tilbage for denne måned.</translation>
    </message>
    <message>
        <source>ERROR... </source>
        <translation>FEJL... </translation>
    </message>
    <message>
        <source>The production folder %1 does not exist.</source>
        <translation>Produktionsmappen %1 findes ikke.</translation>
    </message>
    <message>
        <source>The production folder %1 is not a folder.</source>
        <translation>Produktionsmappen %1 er ikke en mappe.</translation>
    </message>
    <message>
        <source>The production log %1 cannot be written.</source>
        <translation>Produktionsloggen %1 kan ikke skrives.</translation>
    </message>
    <message>
        <source>No logger will be configured: %1</source>
        <translation>Ingen logger bliver konfigureret: %1</translation>
    </message>
    <message>
        <source>Production stopped</source>
        <translation>Produktion stoppet</translation>
    </message>
    <message>
        <source>Logger removed at %1</source>
        <translation>Logger fjernet under %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial</source>
        <translation>Venter på stregkode-serienummer</translation>
    </message>
    <message>
        <source>Logger Serial</source>
        <translation>Loggerens serienummer</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Stop logger</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Kontrollér klokkeslæt</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Omdøb VXL</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Indlæs skabelon</translation>
    </message>
    <message>
        <source>Get Calibration</source>
        <translation>Hent kalibrering</translation>
    </message>
    <message>
        <source>Reset Logger</source>
        <translation>Nulstil logger</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dobbeltkontrol</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kontrollér historik</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Production log: ERROR, the row of %1 was not written.</source>
        <translation>Produktionslog: FEJL, rækken for %1 blev ikke skrevet.</translation>
    </message>
    <message>
        <source>No production folder is set (prodPath in the settings).</source>
        <translation>Der er ikke angivet nogen produktionsmappe (prodPath i indstillingerne).</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time cannot be read: its PDF gives no creation time.</source>
        <translation>Loggerens dato og klokkeslæt kan ikke læses: dens PDF angiver intet oprettelsestidspunkt.</translation>
    </message>
    <message>
        <source>Production of %1 ended: %2</source>
        <translation>Produktion af %1 afsluttet: %2</translation>
    </message>
    <message>
        <source>Production stopped: the Template tab was left.</source>
        <translation>Produktion stoppet: Fanen &quot;Skabelon&quot; blev forladt.</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>timeout</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF gives no creation time</source>
        <translation>loggerens PDF angiver intet oprettelsestidspunkt</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>intet serienummer</translation>
    </message>
    <message>
        <source>not set into the logger</source>
        <translation>ikke overført til loggeren</translation>
    </message>
    <message>
        <source>not run for the device name %1</source>
        <translation>ikke udført for enhedsnavnet %1</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>ikke fundet: %1</translation>
    </message>
    <message>
        <source>the logger was renamed %1 since it was asked for; its reply is dropped</source>
        <translation>loggeren blev omdøbt til %1, efter at den blev anmodet om; svaret kasseres</translation>
    </message>
    <message>
        <source>request given up</source>
        <translation>anmodningen opgivet</translation>
    </message>
    <message>
        <source>no restart in time</source>
        <translation>ingen genstart i tide</translation>
    </message>
    <message>
        <source>window refresh time-out</source>
        <translation>timeout ved opdatering af vinduet</translation>
    </message>
    <message>
        <source>%1: ERROR</source>
        <translation>%1: FEJL</translation>
    </message>
    <message>
        <source>%1 (formerly %2)</source>
        <translation>%1 (tidligere %2)</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standardindstillinger</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Hjemmemappe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Opret undermappe efter:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Dato (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - de fleste steder&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Aktuel tid på angivet sted:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperaturenhed:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV-separator:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-decimaltegn:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT-aktiveringsenergi (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Forsinkelse for startknap (sek.)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Lyd aktiveret</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Autom. opgradering deaktiveret</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Modul for skabelonknapper</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Modul for kalibreringsopdatering</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Modul for opdatering af kalibreringsdatoer</translation>
    </message>
    <message>
        <source>Unlock user maintenance mode</source>
        <translation>Lås brugervedligeholdelsestilstand op</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR part 11</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Ved registrering af logger</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Skift fane</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Føj dato og klokkeslæt til filnavnet.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Gem VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Åbn PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Farve / bredde / temaer</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Baggrund</translation>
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
        <translation>Alarm meget høj</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarm høj</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarm lav</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarm meget lav</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom til skærmstørrelse</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Vis statistik</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Vis statistiktabel</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Vis signaturforklaringer</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Serienummer (multi-link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Stil: linjer</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stil: udfyldt</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Dataindstillinger:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Tilføj specifikationer</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Tilføj alarmer</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Tilføj statistik</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Tilføj data</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Farver fra</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Farvet tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Farvet baggrund</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-link synk. efter dato og klokkeslæt</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-link synk. fra første måling</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF farve / bredde</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X- &amp;&amp; Y-områder</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Intern temperatur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Manuelt område</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Hent område fra graf</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X start</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd.MM.yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X slut</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y maks (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y min (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Fugtighed</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y maks (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF-indstillinger.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Tilføj data i den PDF, som dette program opretter</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Åbn PDF, når den er oprettet</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Rådatatilstand</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=justeret / Ekst. T=rå</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Tving LCD TIL</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert-serveradresse</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP-brugernavn</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP-adgangskode</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurer</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Sted:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Aktuel tid på angivet sted: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Genstart programmet.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Hjemmemappe</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibreringsmappe</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvid</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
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
        <translation>Mellemrum</translation>
    </message>
    <message>
        <source>The graph does not show %1: no range was taken from it.</source>
        <translation>Grafen viser ikke %1: der blev ikke hentet noget område fra den.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: its report ranges were left as they were.</source>
        <translation>%1 blev frakoblet eller lukket: dens rapportområder blev ikke ændret.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Internal T.</source>
        <translation>Intern T.</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>Ekstern T.</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Intern R.H.%</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Forløbet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarm meget høj:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Meget høj, sammenhængende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Meget høj, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Meget høj, uden for specifikation:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarm høj:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Høj, sammenhængende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Høj, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Høj, uden for specifikation:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarm lav:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Lav, sammenhængende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Lav, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Lav, uden for specifikation:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarm meget lav:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Meget lav, sammenhængende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Meget lav, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Meget lav, uden for specifikation:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ikke angivet</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmer (tid over / under alarmgrænser)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter ikke angivet</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Enhedsnavn:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Flere:</translation>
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
        <translation>Temp.-enhed:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Fugtenhed:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-område:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Fugtområde:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Målinger i alt:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Måleinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startforsinkelse:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptid:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Registreringsvarighed:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrering forfalder:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifikationer &amp; konfiguration</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maksimal temperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimal temperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gennemsnitlig temperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Middel kinetisk temperatur:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Hukommelse fuld</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Målinger nået</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstillet</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>I startforsinkelse</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tid inden for specifikationer:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptidspunkt:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Udlæst:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Driftstidstæller:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Oversigt / statistik</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>sommertid</translation>
    </message>
</context>
<context>
    <name>CTakLcd</name>
    <message>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
</context>
<context>
    <name>CTakLcdMu</name>
    <message>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
</context>
<context>
    <name>CTakMu</name>
    <message>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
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
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Billede:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Skabelon:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Skabelon nr. %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Adgangskoden skal have mindst 6 tegn, heraf mindst 1 ciffer og 1 stort bogstav.</translation>
    </message>
    <message>
        <source>%1 is too large for a backup of the user folder.</source>
        <translation>%1 er for stor til en sikkerhedskopi af brugermappen.</translation>
    </message>
    <message>
        <source>The manifest (%1) is damaged.</source>
        <translation>Manifestet (%1) er beskadiget.</translation>
    </message>
    <message>
        <source>%1 is not listed in the manifest.</source>
        <translation>%1 er ikke anført i manifestet.</translation>
    </message>
    <message>
        <source>%1 differs from the copy the manifest lists: it was changed after the backup.</source>
        <translation>%1 afviger fra den kopi, manifestet angiver: den er ændret efter sikkerhedskopieringen.</translation>
    </message>
    <message>
        <source>%1 is listed in the manifest but missing.</source>
        <translation>%1 er anført i manifestet, men mangler.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is missing or cannot be read.</source>
        <translation>Kontrolsumfilen (%1) mangler eller kan ikke læses.</translation>
    </message>
    <message>
        <source>The files do not add up to the checksum in %1.</source>
        <translation>Filerne stemmer ikke med kontrolsummen i %1.</translation>
    </message>
    <message>
        <source>The backup holds no user file (%1).</source>
        <translation>Sikkerhedskopien indeholder ingen brugerfil (%1).</translation>
    </message>
    <message>
        <source>The backup has no manifest (%1).</source>
        <translation>Sikkerhedskopien har intet manifest (%1).</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) cannot be read.</source>
        <translation>Brugerfilen i denne sikkerhedskopi (%1) kan ikke læses.</translation>
    </message>
    <message>
        <source>The files of the backup cannot be written into %1 (is the disk full?). The user folder keeps its earlier files: make room on the disk, then restore again.</source>
        <translation>Sikkerhedskopiens filer kan ikke skrives til %1 (er disken fuld?). Brugermappen beholder sine tidligere filer: frigør plads på disken, og gendan derefter igen.</translation>
    </message>
    <message>
        <source>The user file cannot be written: %1
It keeps its earlier content; the last change to the users is not saved.</source>
        <translation>Brugerfilen kan ikke skrives: %1
Den beholder sit tidligere indhold; den seneste ændring af brugerne er ikke gemt.</translation>
    </message>
    <message>
        <source>Securing the stored passwords of the users...</source>
        <translation>Brugernes gemte adgangskoder sikres...</translation>
    </message>
    <message>
        <source>A backup cannot replace it: move it out of the folder, or choose another folder.</source>
        <translation>En sikkerhedskopi kan ikke erstatte den: flyt den ud af mappen, eller vælg en anden mappe.</translation>
    </message>
    <message>
        <source>%1 is marked read-only and is never replaced: make it writable, or move it out of the folder.</source>
        <translation>%1 er skrivebeskyttet og erstattes aldrig: gør den skrivbar, eller flyt den ud af mappen.</translation>
    </message>
    <message>
        <source>%1 would stay beside the new backup, and Restore would then refuse the folder: move it out of the folder, or back up into an empty folder.</source>
        <translation>%1 ville blive liggende ved siden af den nye sikkerhedskopi, og gendannelsen ville så afvise mappen: flyt den ud af mappen, eller tag sikkerhedskopien i en tom mappe.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is damaged.</source>
        <translation>Kontrolsumfilen (%1) er beskadiget.</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) holds no administrator who can log in.</source>
        <translation>Brugerfilen i denne sikkerhedskopi (%1) indeholder ingen administrator, der kan logge ind.</translation>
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
        <translation>Brugeradministration: ny adgangskode.
Indtast den gamle adgangskode og den nye to gange.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Gammel adgangskode:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Ny adgangskode:</translation>
    </message>
    <message>
        <source>The old password is not right: type it first, then the new one.</source>
        <translation>Den gamle adgangskode er forkert: skriv den først og derefter den nye.</translation>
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
        <translation>Brugeradministration: log ind</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
</context>
<context>
    <name>CalibrationActs</name>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>Kalibreringsfejl for %1: %2 punkter, en logger kan højst rumme %3.</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Overfør kalibrering til loggeren: </translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the logger during the next configuration.</source>
        <translation>Nye kalibreringskoefficienter er hentet og overføres til loggeren ved næste konfiguration.</translation>
    </message>
    <message>
        <source>Logger: %1</source>
        <translation>Datalogger: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uJar during the next configuration.
</source>
        <translation>Nye kalibreringskoefficienter er hentet og overføres til uJar ved næste konfiguration.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>Den nye kalibreringsdato er: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>Næste kalibreringsdato er: %1</translation>
    </message>
    <message>
        <source>%1 is not the logger shown: nothing was configured.</source>
        <translation>%1 er ikke den viste logger: intet blev konfigureret.</translation>
    </message>
    <message>
        <source>The logger %1 is no longer connected: nothing was written to it.</source>
        <translation>Loggeren %1 er ikke længere tilsluttet: intet blev skrevet til den.</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Nye kalibreringskoefficienter overføres til loggeren ved næste konfiguration.</translation>
    </message>
    <message>
        <source>%1 was disconnected, closed or read afresh after its dates were sent: its certificate was not asked for and nothing was configured.</source>
        <translation>%1 blev frakoblet, lukket eller læst på ny, efter at dens datoer var sendt: dens kalibreringscertifikat blev ikke hentet, og intet blev konfigureret.</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; no dates were sent</source>
        <translation>%1 er ikke en tilsluttet logger; ingen datoer blev sendt</translation>
    </message>
    <message>
        <source>%1 was renamed %2 after its dates were sent: the certificate of %1 was not asked for and nothing was configured.</source>
        <translation>%1 blev omdøbt til %2, efter at dens datoer var sendt: kalibreringscertifikatet for %1 blev ikke hentet, og intet blev konfigureret.</translation>
    </message>
</context>
<context>
    <name>CalibrationTab</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Aktiv just.</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibreringspunkter (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Indstil</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Hent, indstil &amp; konfigurer</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrering forfalder:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation># punkter:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Fugtighed</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibreringsoplysninger</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-rapport</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>AutoSync</source>
        <translation>AutoSync</translation>
    </message>
    <message>
        <source>1st Cal.</source>
        <translation>1. kal.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Vxw Path:</source>
        <translation>Vxw-mappe:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T.Ref.fil:</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>H.Ref.fil:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Pdf-mappe:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilitet +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Punkter:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Nøjagtighed +/-(°C)</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Beregn</translation>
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
        <translation>Flet</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-mappe:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Fugt-mappe:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Slutmappe:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurer</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Hent kalibreringsfil fra serveren: </translation>
    </message>
    <message>
        <source>The calibration file could not be saved in: </source>
        <translation>Kalibreringsfilen kunne ikke gemmes i: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Åbn kalibreringsfiler</translation>
    </message>
    <message>
        <source>The calibration file could not be read: </source>
        <translation>Kalibreringsfilen kunne ikke læses: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Ryd kalibrering fra loggeren: </translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Mappe til loggerkalibrering</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-mappe til kalibreringsrapport</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Åbn referencekalibreringsfil</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Konfigurer</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguration / alarmer</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Sammenhængende</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Meget høj</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Meget lav</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. fugt.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Måleinterval</translation>
    </message>
    <message>
        <source>Logging interval: at most one day (01d 00h00m00s)</source>
        <translation>Logningsinterval: højst én dag (01d 00h00m00s)</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Autom. starttid</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd.MM.yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Autom. stoptid</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Forsinket manuel start</translation>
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
        <translation>Logningsvarighed</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Autom. start ved temp.</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>med forsinkelse</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopknap aktiv</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Sluk</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Manuel genstart aktiveret</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED efter behov</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD-menu</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nøjagtighedserklæring</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Manuel nulstilling af alarmer</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibreringscertifikat</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Opdater kalibreringsdatoer</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Aktuel tur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Maks. ture (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrering forfalder:</translation>
    </message>
</context>
<context>
    <name>ConfigFormLook</name>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurer</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nøjagtighedserklæring</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Ingen flere ture tilgængelige.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurer</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
</context>
<context>
    <name>ConfigTab</name>
    <message>
        <source>The logging interval is at most one day: it was set to one day.</source>
        <translation>Logningsintervallet er højst én dag: det blev sat til én dag.</translation>
    </message>
</context>
<context>
    <name>ConfigureRun</name>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Bemærk, at du har valgt startindstilling(er), der kan indtræffe efter den automatiske stoptid er nået, hvilket afslutter registreringen.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Den automatiske starttid er overskredet.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Den automatiske stoptid er overskredet.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Konfigurer logger: </translation>
    </message>
    <message>
        <source>keeping the logger PDF</source>
        <translation>bevaring af loggerens PDF</translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Konfiguration mislykkedes: </translation>
    </message>
    <message>
        <source>writing the logger PDF</source>
        <translation>skrivning af loggerens PDF</translation>
    </message>
    <message>
        <source>reading the logger PDF</source>
        <translation>læsning af loggerens PDF</translation>
    </message>
    <message>
        <source>preparing the logger PDF</source>
        <translation>forberedelse af loggerens PDF</translation>
    </message>
    <message>
        <source>the logger&apos;s volume has no folder %1</source>
        <translation>loggerens drev har ingen mappe %1</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>indstilling af uret</translation>
    </message>
    <message>
        <source>writing the configuration</source>
        <translation>skrivning af konfigurationen</translation>
    </message>
    <message>
        <source>copying the logger PDF</source>
        <translation>kopiering af loggerens PDF</translation>
    </message>
    <message>
        <source>sending the logger commands</source>
        <translation>afsendelse af loggerkommandoer</translation>
    </message>
    <message>
        <source>turning the logger off</source>
        <translation>slukning af loggeren</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; nothing was written</source>
        <translation>%1 er ikke en tilsluttet logger; intet blev skrevet</translation>
    </message>
    <message>
        <source>%1 was not configured: the configuration of %2 is still running. Configure it again once that has ended.</source>
        <translation>%1 blev ikke konfigureret: konfigurationen af %2 kører stadig. Konfigurer den igen, når den er afsluttet.</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <source>Data</source>
        <translation>Data</translation>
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
        <translation>Tidssynk.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Opret PDF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Søg efter opgradering</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Opret erklæring</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Gem alle filer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Serienr.:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Hent fra konfig.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Erklæring for batch</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Erklæring fra VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Erklæring for parti</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Varmebehandlingsrapport</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Kontrollér CSV</translation>
    </message>
    <message>
        <source>No file written: the serial &quot;%1&quot; gives no file name.</source>
        <translation>Ingen fil skrevet: serienummeret &quot;%1&quot; giver intet filnavn.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Kunne ikke skrive %1</translation>
    </message>
</context>
<context>
    <name>FieldTextValidator</name>
    <message numerus="yes">
        <source>The field holds %n letters.</source>
        <translation>
            <numerusform>Feltet rummer %n bogstav.</numerusform>
            <numerusform>Feltet rummer %n bogstaver.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Letters left: %n.</source>
        <translation>
            <numerusform>Der er %n bogstav tilbage.</numerusform>
            <numerusform>Der er %n bogstaver tilbage.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The field holds %n bytes.</source>
        <translation>
            <numerusform>Feltet rummer %n byte.</numerusform>
            <numerusform>Feltet rummer %n byte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes left: %n.</source>
        <translation>
            <numerusform>Der er %n byte tilbage.</numerusform>
            <numerusform>Der er %n byte tilbage.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n Latin letters (the Latin-1 set: A-Z, digits and Western European accented letters).</source>
        <translation>
            <numerusform>Dette felt rummer %n latinsk bogstav (Latin-1-tegnsættet: A-Z, cifre og vesteuropæiske bogstaver med accent).</numerusform>
            <numerusform>Dette felt rummer %n latinske bogstaver (Latin-1-tegnsættet: A-Z, cifre og vesteuropæiske bogstaver med accent).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n bytes of text: a letter takes one to four.</source>
        <translation>
            <numerusform>Dette felt rummer %n byte tekst: et bogstav fylder en til fire.</numerusform>
            <numerusform>Dette felt rummer %n byte tekst: et bogstav fylder en til fire.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n letters, each with its marks.</source>
        <translation>
            <numerusform>Dette felt rummer %n bogstav med dets tegn.</numerusform>
            <numerusform>Dette felt rummer %n bogstaver, hvert med dets tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not a Latin-1 letter.</source>
        <translation>&quot;%1&quot; (%2) er ikke et Latin-1-bogstav.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is printed by no font of this computer.</source>
        <translation>Ingen skrifttype på denne computer kan udskrive &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is left out with the rest of its word after &quot;%3&quot; (%4).</source>
        <translation>&quot;%1&quot; (%2) udelades sammen med resten af ordet efter &quot;%3&quot; (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) does not fit.</source>
        <translation>Der er ikke plads til &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Left out: &quot;%1&quot; (%2).</source>
        <translation>Udeladt: &quot;%1&quot; (%2).</translation>
    </message>
</context>
<context>
    <name>GraphTab</name>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Tilføj / rediger tekst</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Revurdering</translation>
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
        <translation>Stop</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Gem og opdater data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Tilpas zoom til skærmen</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Nulstil zoom</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Vis statistik</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Vis signaturforklaringer</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Vis statistiktabel</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Gem grafen som billede</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Brug grafens område i temperatur-PDF</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Brug grafens område i fugtigheds-PDF</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Angiv rapportens start</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Angiv rapportens slut</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Graf kopieret til udklipsholder.</translation>
    </message>
</context>
<context>
    <name>ImageField</name>
    <message>
        <source>alarm level</source>
        <translation>alarmgrænse</translation>
    </message>
    <message>
        <source>alarm delay</source>
        <translation>alarmforsinkelse</translation>
    </message>
    <message>
        <source>alarm total time</source>
        <translation>samlet alarmtid</translation>
    </message>
    <message>
        <source>alarm and calibration switches</source>
        <translation>alarm- og kalibreringskontakter</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte nr. %1</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>enhedsnavn</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>serienummer</translation>
    </message>
    <message>
        <source>description</source>
        <translation>beskrivelse</translation>
    </message>
    <message>
        <source>password</source>
        <translation>adgangskode</translation>
    </message>
    <message>
        <source>calibration date</source>
        <translation>kalibreringsdato</translation>
    </message>
    <message>
        <source>calibration due date</source>
        <translation>kalibreringens forfaldsdato</translation>
    </message>
    <message>
        <source>start and stop options</source>
        <translation>start- og stopindstillinger</translation>
    </message>
    <message>
        <source>options</source>
        <translation>indstillinger</translation>
    </message>
    <message>
        <source>recording interval</source>
        <translation>registreringsinterval</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>startforsinkelse</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>stopforsinkelse</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>starttid</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>stoptid</translation>
    </message>
    <message>
        <source>start temperature delay</source>
        <translation>forsinkelse for starttemperatur</translation>
    </message>
    <message>
        <source>start temperature</source>
        <translation>starttemperatur</translation>
    </message>
</context>
<context>
    <name>JournalNotice</name>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but this installation cannot prove that it wrote it (its key was lost, or another installation wrote it).</source>
        <translation>%1 registrerer en afbrudt skrivning af dette programs filer, men denne installation kan ikke bevise, at den skrev den (dens nøgle gik tabt, eller en anden installation skrev den).</translation>
    </message>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but the files it names were changed since.</source>
        <translation>%1 registrerer en afbrudt skrivning af dette programs filer, men de filer, den nævner, er ændret siden.</translation>
    </message>
    <message>
        <source>%1 bears the name of a journal of this program, but it is none that this program can follow.</source>
        <translation>%1 bærer navnet på en journal for dette program, men er ingen, som dette program kan følge.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its earlier content.</source>
        <translation>%1 manglede: den blev lagt tilbage fra %2, som indeholdt dens tidligere indhold.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its new content.</source>
        <translation>%1 manglede: den blev lagt tilbage fra %2, som indeholdt dens nye indhold.</translation>
    </message>
    <message>
        <source>The earlier content of %1 is kept in %2.</source>
        <translation>Det tidligere indhold af %1 er gemt i %2.</translation>
    </message>
    <message>
        <source>Nothing was changed: the journal and every temporary file beside it were kept.</source>
        <translation>Intet blev ændret: journalen og alle midlertidige filer ved siden af den blev bevaret.</translation>
    </message>
    <message>
        <source>Nothing else was changed: the journal and the other temporary files beside it were kept.</source>
        <translation>Intet andet blev ændret: journalen og de øvrige midlertidige filer ved siden af den blev bevaret.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is.</source>
        <translation>%1 er ændret siden den afbrudte skrivning og blev ladt, som den er.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is; the copy that write was to put in its place is kept in %2.</source>
        <translation>%1 er ændret siden den afbrudte skrivning og blev ladt, som den er; den kopi, som skrivningen skulle sætte i dens sted, er gemt i %2.</translation>
    </message>
    <message>
        <source>%1 More journals that are not followed were found and left alone: %2.</source>
        <translation>%1 Flere journaler, som ikke følges, blev fundet og ladt urørt: %2.</translation>
    </message>
    <message>
        <source>Its files were not looked at: the journals of its folder that this installation cannot prove its own took all the time the folder may take.</source>
        <translation>Dens filer blev ikke undersøgt: de journaler i dens mappe, som denne installation ikke kan bevise er dens egne, brugte al den tid, mappen må tage.</translation>
    </message>
    <message>
        <source>%1 is missing: no copy of it would make the files of the write all earlier or all new, so it was not put back.</source>
        <translation>%1 mangler: ingen kopi af den ville gøre skrivningens filer alle tidligere eller alle nye, så den blev ikke lagt tilbage.</translation>
    </message>
    <message>
        <source>The new content of %1 is kept in %2.</source>
        <translation>Det nye indhold af %1 er gemt i %2.</translation>
    </message>
    <message>
        <source>%1 holds the earlier content of a file of this program whose write was cut short, but no journal names it (the journal was removed): the files of that write may be a mix of earlier and new ones.</source>
        <translation>%1 indeholder det tidligere indhold af en fil fra dette program, hvis skrivning blev afbrudt, men ingen journal nævner den (journalen blev fjernet): filerne fra den skrivning kan være en blanding af tidligere og nye.</translation>
    </message>
    <message>
        <source>Nothing was changed: every temporary file beside it was kept.</source>
        <translation>Intet blev ændret: hver midlertidig fil ved siden af blev beholdt.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>The logger PDF could not be read.</source>
        <translation>Loggerens PDF kunne ikke læses.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders as written.</source>
        <translation>Loggerens PDF indeholder ikke sine pladsholdere, som de blev skrevet.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders: the %1 &quot;%2&quot; reads as one.</source>
        <translation>Loggerens PDF indeholder ikke sine pladsholdere: %1 &quot;%2&quot; læses som en af dem.</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>enhedsnavn</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>serienummer</translation>
    </message>
    <message>
        <source>description</source>
        <translation>beskrivelse</translation>
    </message>
    <message>
        <source>The logger PDF could not be written.</source>
        <translation>Loggerens PDF kunne ikke skrives.</translation>
    </message>
</context>
<context>
    <name>LoginGate</name>
    <message>
        <source>You will be logged out when the firmware upgrade has ended.</source>
        <translation>Du bliver logget ud, når firmwareopgraderingen er afsluttet.</translation>
    </message>
    <message>
        <source>You will be logged out when the logger&apos;s configuration has ended.</source>
        <translation>Du bliver logget ud, når loggerens konfiguration er afsluttet.</translation>
    </message>
    <message>
        <source>You will be logged out when the production has finished the logger in hand.</source>
        <translation>Du bliver logget ud, når produktionen er færdig med den aktuelle logger.</translation>
    </message>
    <message>
        <source>The user file ended early: %1 of the users it counts are missing.
Check the list of users; a backup of the user folder can bring missing ones back.</source>
        <translation>Brugerfilen sluttede for tidligt: %1 af de brugere, den tæller, mangler.
Kontrollér listen over brugere; en sikkerhedskopi af brugermappen kan bringe manglende brugere tilbage.</translation>
    </message>
    <message>
        <source>Type the old password, then the new one twice, the same both times.</source>
        <translation>Skriv den gamle adgangskode og derefter den nye to gange, ens begge gange.</translation>
    </message>
    <message>
        <source>The new password must differ from the previous one.</source>
        <translation>Den nye adgangskode skal være forskellig fra den forrige.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Bruger: %3 (#%4)</translation>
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
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Revurdering</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Dataloggere / filer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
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
        <translation>Gem som...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Enhedsliste</translation>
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
        <translation>Opret ny TakLcd-fil</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Create new Tor file</source>
        <translation>Opret ny Tor-fil</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Indlæs skabelon</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Præferencer...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Gem tekst</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Gem tekstfil</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Gem Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Gem Excel-fil</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Gem PDF-fil</translation>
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
        <translation>Luk denne fil</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Luk alle filer</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Brugervejledning</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programmer logger</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Hent kalibreringsdatoer</translation>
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
        <translation>Opret ny Tak-fil</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Indstil alle kalibreringsjusteringer</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Nulstil alle kalibreringsjusteringer</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Indstil alle første kalibreringer</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Nulstil alle første kalibreringer</translation>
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
        <translation>Hent kalibrering fra skyen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Åbn kalibreringsfil</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Fanen Produktion</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Batcheksport Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Batcheksport tekst</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Batcheksport PDF</translation>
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
        <translation>Sikkerhedskopi af brugere / admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Gendan brugere / admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>Pendra</source>
        <translation>Pendra</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Denne hjemmemappe findes ikke: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Klar, frakobl loggeren: </translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Kunne ikke skrive %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Kunne ikke læse %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to the logger.</source>
        <translation>Kunne ikke kopiere %1 til loggeren.</translation>
    </message>
    <message>
        <source>Could not set the logger&apos;s clock.</source>
        <translation>Kunne ikke indstille loggerens ur.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: nothing was written to it.</source>
        <translation>%1 blev frakoblet eller lukket: der blev ikke skrevet noget til den.</translation>
    </message>
    <message>
        <source>%1: these fields changed meanwhile and keep their new value; what you entered in them was not written: %2</source>
        <translation>%1: Disse felter er ændret i mellemtiden og beholder deres nye værdi; det, du indtastede i dem, blev ikke skrevet: %2</translation>
    </message>
    <message>
        <source>The settings store held damaged values for these preferences; their defaults were taken:
%1</source>
        <translation>Indstillingslageret indeholdt beskadigede værdier for disse præferencer; deres standardværdier er taget i brug:
%1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Denne nye version er tilgængelig: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Vil du installere denne opgradering?</translation>
    </message>
    <message>
        <source>To upgrade to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start an upgrade itself.</source>
        <translation>For at opgradere til version %1 skal du installere den fra din distributions pakker eller fra projektets udgivelse. Programmet henter og starter ikke selv en opgradering.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: %2 is shown now.</source>
        <translation>%1 blev frakoblet eller lukket: %2 vises nu.</translation>
    </message>
    <message>
        <source>The settings store %1 cannot be written (is its disk full?). These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Indstillingslageret %1 kan ikke skrives (er disken fuld?). Disse præferencer blev ikke gemt, og næste start vil ikke finde dem:
%2</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: neither updates nor the calibration certificates of the loggers plugged can be fetched. To work without the server, tick %2.</source>
        <translation>Serveren %1 kan ikke nås: Hverken opdateringer eller kalibreringscertifikaterne for de tilsluttede loggere kan hentes. For at arbejde uden serveren skal du markere %2.</translation>
    </message>
    <message>
        <source>The settings store %1 would hold more than the 1 MB that is read of it (other programs&apos; keys fill it), and keeps its earlier content. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Indstillingslageret %1 ville rumme mere end den 1 MB, der læses af det (andre programmers nøgler fylder det), og beholder sit tidligere indhold. Disse præferencer blev ikke gemt, og næste start vil ikke finde dem:
%2</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Indstillingslageret %1 kunne hverken læses eller flyttes til side. Disse præferencer blev ikke gemt, og næste start vil ikke finde dem:
%2</translation>
    </message>
    <message>
        <source>The server offers version %1, older than this version %2.
Do you want to change to the older version?</source>
        <translation>Serveren tilbyder version %1, ældre end denne version %2.
Vil du skifte til den ældre version?</translation>
    </message>
    <message>
        <source>To change to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start another version itself.</source>
        <translation>For at skifte til version %1 skal du installere den fra din distributions pakker eller fra projektets udgivelse. Programmet henter og starter ikke selv en anden version.</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved: %2</source>
        <translation>Intet fra downloaden af %1 blev gemt: %2</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved. Choose another folder as &quot;%2&quot; in %3, or connect the drive that holds this one; then save the download with %4.</source>
        <translation>Intet fra downloaden af %1 blev gemt. Vælg en anden mappe som &quot;%2&quot; i %3, eller tilslut drevet, der indeholder denne; gem derefter downloaden med %4.</translation>
    </message>
    <message>
        <source>%1 is shown now in place of %2.</source>
        <translation>%1 vises nu i stedet for %2.</translation>
    </message>
</context>
<context>
    <name>OpenActs</name>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>The template %1 is for model %2, but %3 is model %4: nothing was loaded.</source>
        <translation>Skabelonen %1 er til model %2, men %3 er model %4: intet blev indlæst.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukendt</translation>
    </message>
    <message>
        <source>A logger is being configured: no template was loaded into %1.</source>
        <translation>En logger er ved at blive konfigureret: ingen skabelon blev indlæst i %1.</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>Ikke åbnet: %1</translation>
    </message>
    <message>
        <source>Nothing was loaded: %1</source>
        <translation>Intet blev indlæst: %1</translation>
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
        <translation>Batchproduktion</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Produktionsmappe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Enhedstype:</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generer</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Stregkodelæser aktiveret</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Stop logger</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Gem VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Gem loggerens PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Kontrollér firmwareversion</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Læs sensor (Min/Max, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Kontrollér dato og klokkeslæt &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Sluk loggeren</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Ryd kalibrering</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Hent kalibrering fra server</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nøjagtighedserklæring</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Omdøb VXL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dobbeltkontrol</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kontrollér historik</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Konfigurer loggeren</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Opgrader firmware</translation>
    </message>
    <message>
        <source>Not available: no production history or rename list is kept.</source>
        <translation>Ikke tilgængelig: der føres ingen produktionshistorik eller omdøbningsliste.</translation>
    </message>
    <message>
        <source>Serial Number ERROR: no serial number is left for this month.</source>
        <translation>Serienummerfejl: der er ikke flere serienumre tilbage for denne måned.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Hjemmemappe</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>%1 holds the program&apos;s own files (users, audit trail, settings or a backup of them): no file is saved or exported there.</source>
        <translation>%1 indeholder programmets egne filer (brugere, revisionsspor, indstillinger eller en sikkerhedskopi af dem): ingen fil gemmes eller eksporteres der.</translation>
    </message>
    <message>
        <source>%1 holds other files. A backup goes into an empty folder of its own (or the folder of an earlier backup): no file is saved into a backup&apos;s folder afterwards.</source>
        <translation>%1 indeholder andre filer. En sikkerhedskopi lægges i en tom mappe for sig selv (eller i mappen med en tidligere sikkerhedskopi): der gemmes derefter ingen fil i en sikkerhedskopis mappe.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Intern temperatur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Intern fugtighed (%RH)</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dato &amp; klokkeslæt</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Fugtighed (%RH)</translation>
    </message>
</context>
<context>
    <name>ReadingText</name>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 mangler.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is never followed.</source>
        <translation>%1 er et symbolsk link, som aldrig følges.</translation>
    </message>
    <message>
        <source>%1 is a FIFO, a socket or a device, which is never read.</source>
        <translation>%1 er en FIFO, en socket eller en enhed, som aldrig læses.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 er en mappe, ikke en fil.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 er en fil, ikke en mappe.</translation>
    </message>
    <message>
        <source>%1 is larger than any file of its kind.</source>
        <translation>%1 er større end nogen fil af sin art.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan ikke læses.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: a folder on its way is none (a file, a link that leads nowhere or a loop of links stands there).</source>
        <translation>%1 kan ikke nås: en mappe på vejen er ingen mappe (der står en fil, et link, der ikke fører nogen steder hen, eller en løkke af links).</translation>
    </message>
    <message>
        <source>%1 was not read: the reading was stopped.</source>
        <translation>%1 blev ikke læst: læsningen blev stoppet.</translation>
    </message>
</context>
<context>
    <name>ReassessmentGroup</name>
    <message>
        <source>%1 does not hold the recording of %2: it was not read.</source>
        <translation>%1 indeholder ikke optagelsen fra %2: filen blev ikke læst.</translation>
    </message>
    <message>
        <source>The recording of %1 was not read again: %2 no longer holds it.</source>
        <translation>Optagelsen fra %1 blev ikke læst igen: %2 indeholder den ikke længere.</translation>
    </message>
    <message>
        <source>%1 holds no readings: there is nothing to reassess.</source>
        <translation>%1 indeholder ingen målinger: der er intet at revurdere.</translation>
    </message>
</context>
<context>
    <name>SaveActs</name>
    <message>
        <source>the folder does not exist</source>
        <translation>mappen findes ikke</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>der kan ikke skrives i mappen</translation>
    </message>
    <message>
        <source>the name is a symbolic link, which is never followed</source>
        <translation>navnet er et symbolsk link, som aldrig følges</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>filen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>filen kunne ikke skrives</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Gemt:</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>every copy of this name is taken</source>
        <translation>alle kopier af dette navn er optaget</translation>
    </message>
    <message>
        <source>(%1 holds another recording and was kept)</source>
        <translation>(%1 indeholder en anden registrering og blev bevaret)</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tekstfiler (*.txt);;Excel-filer (*.csv);;PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Gem fil som...</translation>
    </message>
    <message>
        <source>the selection changed meanwhile: %1 was disconnected, closed or read afresh</source>
        <translation>markeringen er ændret i mellemtiden: %1 blev frakoblet, lukket eller læst på ny</translation>
    </message>
    <message>
        <source>no file of this type can be written</source>
        <translation>filer af denne type kan ikke skrives</translation>
    </message>
    <message>
        <source>No PDF viewer could be started for %1</source>
        <translation>Der kunne ikke startes en PDF-fremviser til %1</translation>
    </message>
    <message>
        <source>%1 holds this recording already: nothing was written.</source>
        <translation>%1 indeholder allerede denne registrering: intet blev skrevet.</translation>
    </message>
    <message>
        <source>(%1 holds this recording with a note or a configuration of its own and was kept)</source>
        <translation>(%1 indeholder denne registrering med sin egen note eller konfiguration og blev bevaret)</translation>
    </message>
    <message>
        <source>it changed since it was opened (it holds another recording, or a note of its own) and was kept as it is. File &gt; Save saves the note with this recording into the output folder.</source>
        <translation>den er ændret, siden den blev åbnet (den indeholder en anden registrering eller en egen note), og blev beholdt, som den er. Filer &gt; Gem gemmer noten med denne registrering i outputmappen.</translation>
    </message>
    <message>
        <source>(%1 It was left as it is.)</source>
        <translation>(%1 Den blev efterladt, som den er.)</translation>
    </message>
</context>
<context>
    <name>SecondInstance</name>
    <message>
        <source>Talverin Manager is already running.</source>
        <translation>Talverin Manager kører allerede.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created, as its folder may not be written to.</source>
        <translation>Talverin Manager kan ikke starte: låsefilen %1 kan ikke oprettes, da der ikke må skrives i dens mappe.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created or written. Check that the disk is not full and that its folder exists.</source>
        <translation>Talverin Manager kan ikke starte: låsefilen %1 kan ikke oprettes eller skrives. Kontrollér, at disken ikke er fuld, og at dens mappe findes.</translation>
    </message>
</context>
<context>
    <name>ServerAnswer</name>
    <message>
        <source>no answer</source>
        <translation>intet svar</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>forbindelsen blev afvist</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-status %1</translation>
    </message>
    <message>
        <source>HTTP status %1, not what was asked for</source>
        <translation>HTTP-status %1, men ikke det, der blev bedt om</translation>
    </message>
    <message>
        <source>no HTTP reply</source>
        <translation>intet HTTP-svar</translation>
    </message>
    <message>
        <source>reply broken off</source>
        <translation>svaret blev afbrudt</translation>
    </message>
    <message>
        <source>reply larger than %1 KB</source>
        <translation>svaret er større end %1 KB</translation>
    </message>
    <message>
        <source>reply unreadable</source>
        <translation>svaret kan ikke læses</translation>
    </message>
    <message>
        <source>reply not in time</source>
        <translation>svaret kom ikke i tide</translation>
    </message>
</context>
<context>
    <name>ShortDataFile</name>
    <message>
        <source>%1 is shorter than any %2 data file (%3 bytes, where every one holds at least %4): it may be damaged.</source>
        <translation>%1 er kortere end enhver %2-datafil (%3 byte, hvor hver enkelt indeholder mindst %4): den kan være beskadiget.</translation>
    </message>
</context>
<context>
    <name>TemplateTab</name>
    <message>
        <source>Template</source>
        <translation>Skabelon</translation>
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
        <translation>Skabelonfilen kan ikke læses: %1</translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Klar: Tilslut en %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Klar: Tilslut en logger...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Vælg en skabelon</translation>
    </message>
    <message>
        <source>A template button configures loggers: %1</source>
        <translation>En skabelonknap konfigurerer loggere: %1</translation>
    </message>
</context>
<context>
    <name>UserFolderBackup</name>
    <message>
        <source>Restore: name and password of an administrator of the backup</source>
        <translation>Gendan: navn og adgangskode for en administrator i sikkerhedskopien</translation>
    </message>
    <message>
        <source>No administrator of the backup was given.</source>
        <translation>Der blev ikke angivet nogen administrator for sikkerhedskopien.</translation>
    </message>
    <message>
        <source>%1 is not an active administrator of this backup, or the password is wrong.
Only an administrator of the backup may restore it here: ask one to give their name and password.</source>
        <translation>%1 er ikke en aktiv administrator i denne sikkerhedskopi, eller adgangskoden er forkert.
Kun en administrator i sikkerhedskopien kan gendanne den her: bed en af dem om at angive sit navn og sin adgangskode.</translation>
    </message>
    <message>
        <source>The user file cannot be read. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Brugerfilen kan ikke læses. Den er gemt som:
%1
Ingen kan logge på, før en administrator gendanner en sikkerhedskopi af brugermappen.</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Gendan sikkerhedskopi...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Destinationsmappe til sikkerhedskopi</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sikkerhedskopiering mislykkedes.
Fejl</translation>
    </message>
    <message>
        <source>Backup cancelled.
No backup was written into %1.</source>
        <translation>Sikkerhedskopiering annulleret.
Der blev ikke skrevet nogen sikkerhedskopi i %1.</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>Sikkerhedskopi udført.
%1
Gennemført</translation>
    </message>
    <message>
        <source>The folder keeps its earlier files. Check that it may be written to and that the disk is not full.</source>
        <translation>Mappen beholder sine tidligere filer. Kontrollér, at der må skrives i den, og at disken ikke er fuld.</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Mappe til gendannelse</translation>
    </message>
    <message>
        <source>Restore cancelled.
Nothing was restored.</source>
        <translation>Gendannelse annulleret.
Intet blev gendannet.</translation>
    </message>
    <message>
        <source>This backup has no manifest: its files cannot be checked. Restore anyway?</source>
        <translation>Denne sikkerhedskopi har intet manifest: dens filer kan ikke kontrolleres. Gendan alligevel?</translation>
    </message>
    <message>
        <source>Choose another backup: a folder this program wrote, with its files as they were written.</source>
        <translation>Vælg en anden sikkerhedskopi: en mappe, som dette program har skrevet, med filerne, som de blev skrevet.</translation>
    </message>
    <message>
        <source>Restore Failed.</source>
        <translation>Gendannelse mislykkedes.</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success</source>
        <translation>Gendannelse udført.
%1
Gennemført</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Genstart programmet...</translation>
    </message>
    <message>
        <source>The users cannot be read: %1
Nobody can log in until %2 is the folder that holds them.</source>
        <translation>Brugerne kan ikke læses: %1
Ingen kan logge på, før %2 er den mappe, der indeholder dem.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but its check was cancelled: whether Restore takes it is not known.</source>
        <translation>Sikkerhedskopien blev skrevet i %1, men dens kontrol blev annulleret: om gendannelsen tager imod den, vides ikke.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but Restore would refuse it: %2</source>
        <translation>Sikkerhedskopien blev skrevet i %1, men gendannelsen ville afvise den: %2</translation>
    </message>
    <message>
        <source>The user file holds no administrator who can log in, so nobody could manage the users. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Brugerfilen indeholder ingen administrator, der kan logge ind, så ingen kunne administrere brugerne. Den er gemt som:
%1
Ingen kan logge på, før en administrator gendanner en sikkerhedskopi af brugermappen.</translation>
    </message>
    <message>
        <source>The user file is missing, and its copy could not be put back in its place:
%1
Nobody can log in until it is put back (check that the user folder may be written to, then start again) or an administrator restores a backup of the user folder.</source>
        <translation>Brugerfilen mangler, og dens kopi kunne ikke lægges tilbage på sin plads:
%1
Ingen kan logge ind, før den er lagt tilbage (kontroller, at der må skrives i brugermappen, og start derefter igen), eller en administrator gendanner en sikkerhedskopi af brugermappen.</translation>
    </message>
</context>
<context>
    <name>UsersTab</name>
    <message>
        <source>User / Admin</source>
        <translation>Bruger / admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Efternavn:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Adgangskoden skal have mindst 6 tegn, heraf mindst 1 ciffer og 1 stort bogstav.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Gentag adgangskode:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Medarbejder-ID:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Kontoen udløber:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Adgangskode udløber (dage):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Adgangsniveau:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Læser</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Udlæsning</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurer</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Når adgangskoden er udløbet, kan kontoen låses op af:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tid før automatisk log ud (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Tilføj besked i revisionsspor</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Revisionsspor</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Advarsel!

Forkert adgangskode, prøv igen...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Dette brugernavn er optaget: </translation>
    </message>
    <message>
        <source>The last administrator who can log in must stay one.</source>
        <translation>Den sidste administrator, der kan logge ind, skal forblive administrator.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be deactivated.</source>
        <translation>Den sidste administrator, der kan logge ind, kan ikke deaktiveres.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be removed.</source>
        <translation>Den sidste administrator, der kan logge ind, kan ikke fjernes.</translation>
    </message>
    <message>
        <source>The user who is logged in cannot be removed.</source>
        <translation>Den bruger, der er logget ind, kan ikke fjernes.</translation>
    </message>
    <message>
        <source>The automatic logout needs a time of at least 1 minute.</source>
        <translation>Automatisk log ud kræver en tid på mindst 1 minut.</translation>
    </message>
    <message>
        <source>(The first %1 bytes of this day are not shown here; the whole trail is in %2)</source>
        <translation>(De første %1 byte af denne dag vises ikke her; hele sporet findes i %2)</translation>
    </message>
    <message>
        <source>The account cannot end at %1: that time has passed. It still ends at %2.</source>
        <translation>Kontoen kan ikke udløbe %1: det tidspunkt er passeret. Den udløber stadig %2.</translation>
    </message>
    <message>
        <source>A user keeps at least one access level, so %1 stays ticked. Tick the level the user is to have first, then untick %1.</source>
        <translation>En bruger beholder mindst ét adgangsniveau, så %1 forbliver markeret. Markér først det niveau, brugeren skal have, og fjern derefter markeringen ved %1.</translation>
    </message>
</context>
</TS>
