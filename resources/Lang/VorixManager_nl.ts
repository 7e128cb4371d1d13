<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AccessRights</name>
    <message>
        <source>Nobody is logged in.</source>
        <translation>Er is niemand aangemeld.</translation>
    </message>
    <message>
        <source>Your access level does not allow opening or closing files.</source>
        <translation>Uw toegangsniveau staat het openen of sluiten van bestanden niet toe.</translation>
    </message>
    <message>
        <source>Your access level does not allow saving files.</source>
        <translation>Uw toegangsniveau staat het opslaan van bestanden niet toe.</translation>
    </message>
    <message>
        <source>Your access level does not allow exporting files.</source>
        <translation>Uw toegangsniveau staat het exporteren van bestanden niet toe.</translation>
    </message>
    <message>
        <source>Your access level does not allow configuring loggers.</source>
        <translation>Uw toegangsniveau staat het configureren van loggers niet toe.</translation>
    </message>
    <message>
        <source>This needs the administrator access level.</source>
        <translation>Hiervoor is het toegangsniveau beheerder nodig.</translation>
    </message>
</context>
<context>
    <name>AlarmOrder</name>
    <message>
        <source>the alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5)</source>
        <translation>de alarmniveaus van %1 staan niet in de juiste volgorde: %2 (%3) moet boven %4 (%5) liggen</translation>
    </message>
</context>
<context>
    <name>AuditTrail</name>
    <message>
        <source>The audit trail cannot be written: %1</source>
        <translation>De audit trail kan niet worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>BackupFolderWait</name>
    <message>
        <source>Reading the backup folder...</source>
        <translation>De back-upmap wordt gelezen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Monaco&apos;; font-size:12pt;&quot;&gt;1.05.24 - 10/07/2017: Eerste openbare versie: downloaden, grafiek en gegevenstabel van TakLcd-loggers&lt;br /&gt;1.05.27 - 10/21/2017: Tekst- en CSV-export; scheidingsteken en decimaalteken in de voorkeuren&lt;br /&gt;1.05.30 - 11/04/2017: PDF-gegevensrapport met overzicht, grafiek en statistieken&lt;br /&gt;1.05.33 - 11/18/2017: TakLcdMu-loggers: vochtigheidscurve en alarmen&lt;br /&gt;1.05.36 - 12/02/2017: Apparatenlijst met meerdere loggers tegelijk&lt;br /&gt;1.06.01 - 12/16/2017: Gemiddelde kinetische temperatuur in de statistieken&lt;br /&gt;1.06.04 - 12/30/2017: Automatisch opslaan van een gedownloade logger&lt;br /&gt;1.06.07 - 01/13/2018: Tabblad configuratie: start- en stopopties&lt;br /&gt;1.06.10 - 01/27/2018: Alarmvertragingen en totalen per niveau&lt;br /&gt;1.06.13 - 02/10/2018: Grafiekthema&apos;s en -kleuren in de voorkeuren&lt;br /&gt;1.07.01 - 02/24/2018: Sneller downloaden van loggers met een volle geheugen&lt;br /&gt;1.07.04 - 03/10/2018: Klok van de logger ingesteld in de gekozen tijdzone&lt;br /&gt;1.07.07 - 03/24/2018: Submappen op datum, serienummer, naam of omschrijving&lt;br /&gt;1.07.10 - 04/07/2018: oTub-loggers: twee temperatuurkanalen&lt;br /&gt;1.07.13 - 04/21/2018: Wachtwoordbeveiliging van loggers en bestanden&lt;br /&gt;1.08.01 - 05/05/2018: Statistiektabel naast de grafiek&lt;br /&gt;1.08.04 - 05/19/2018: Zoomstatistieken en minimum-/maximummarkeringen&lt;br /&gt;1.08.07 - 06/02/2018: PDF-sjabloon van de logger geschreven bij het configureren&lt;br /&gt;1.08.10 - 06/16/2018: Firmware-update van TakLcd-loggers&lt;br /&gt;1.08.13 - 06/30/2018: De firmware-update behoudt de configuratie van de logger&lt;br /&gt;1.09.01 - 07/14/2018: Meetwaardepagina&apos;s in het PDF-rapport&lt;br /&gt;1.09.04 - 07/28/2018: Bladwijzers in de grafiek en in het rapport&lt;br /&gt;1.09.07 - 08/11/2018: Grafiek van meerdere loggers gesynchroniseerd op datum en tijd&lt;br /&gt;1.09.10 - 08/25/2018: Grafiek van meerdere loggers gesynchroniseerd vanaf de eerste meting&lt;br /&gt;1.09.13 - 09/08/2018: Controle op updates bij het starten, uit te schakelen&lt;br /&gt;1.10.01 - 09/22/2018: Chinese en Japanse labels in het PDF-rapport&lt;br /&gt;1.10.04 - 10/06/2018: Deense, Duitse, Franse en Nederlandse vertaling&lt;br /&gt;1.10.07 - 10/20/2018: Italiaanse, Poolse, Portugese en Spaanse vertaling&lt;br /&gt;1.10.10 - 11/03/2018: Vietnamese vertaling&lt;br /&gt;1.11.01 - 11/17/2018: TakMu-loggers: temperatuur en vochtigheid&lt;br /&gt;1.11.04 - 12/01/2018: LCD-menuopties van TakLcdMu-loggers&lt;br /&gt;1.11.07 - 12/15/2018: Sjabloonknoppen voor herhaalde configuraties&lt;br /&gt;1.11.10 - 12/29/2018: Sjabloonbeheer met een eigen wachtwoord&lt;br /&gt;1.12.01 - 01/12/2019: Kalibratiecoëfficiënten gedownload voor oTub-loggers&lt;br /&gt;1.12.04 - 01/27/2019: Koppeling naar het kalibratiecertificaat in het PDF-rapport&lt;br /&gt;1.12.07 - 02/10/2019: Herbeoordeling van alarmen over een gekozen periode&lt;br /&gt;1.12.10 - 02/24/2019: Tekst toegevoegd aan de grafiek van een opgeslagen bestand&lt;br /&gt;1.13.01 - 03/10/2019: JPG-afbeelding van de grafiek opgeslagen met de andere bestanden&lt;br /&gt;1.13.04 - 03/24/2019: Kopie van de grafiek naar het klembord&lt;br /&gt;1.13.07 - 04/07/2019: Vertraging van de startknop van TakLcdMu-loggers&lt;br /&gt;1.13.10 - 04/21/2019: Rittellers op het tabblad configuratie&lt;br /&gt;1.14.01 - 05/05/2019: Batterijniveau getoond voor aangesloten loggers&lt;br /&gt;1.14.04 - 05/19/2019: De legenda kan in de grafiek worden verplaatst&lt;br /&gt;1.14.07 - 06/02/2019: Nauwkeurigheidsverklaring voor de productie&lt;br /&gt;1.14.10 - 06/16/2019: Productielogboek per jaar&lt;br /&gt;1.15.01 - 06/30/2019: Gebruikersbeheer met toegangsniveaus&lt;br /&gt;1.15.04 - 07/14/2019: Dagelijkse audittrail van gebruikersacties&lt;br /&gt;1.15.07 - 07/28/2019: Automatisch afmelden na een ingestelde tijd&lt;br /&gt;1.15.10 - 08/11/2019: Back-up en herstel van gebruikersbestanden&lt;br /&gt;1.16.01 - 08/25/2019: Wachtwoordregels en verplichte wachtwoordwijziging&lt;br /&gt;1.16.04 - 09/08/2019: Sneller tekenen van lange opnames&lt;br /&gt;1.16.07 - 09/22/2019: Kleuren in de gegevenstabel voor alarmwaarden&lt;br /&gt;1.16.10 - 10/06/2019: Fahrenheit in de hele grafiek, tabellen en rapporten&lt;br /&gt;1.17.01 - 10/20/2019: Tijdzones met halve en kwartieren&lt;br /&gt;1.17.04 - 11/03/2019: PDF geopend na het opslaan indien gevraagd&lt;br /&gt;1.17.07 - 11/17/2019: Betere herkenning van loggervolumes&lt;br /&gt;1.17.10 - 12/01/2019: Bijwerken van de kalibratiedatum via de certificaatserver&lt;br /&gt;1.18.01 - 12/15/2019: Rapport van het warmtebehandelingsprotocol&lt;br /&gt;1.18.04 - 12/29/2019: Kwaliteitsrapport voor productiepartijen&lt;br /&gt;1.18.07 - 01/12/2020: Firmwarebestanden in Intel HEX- of image-vorm&lt;br /&gt;1.18.10 - 01/26/2020: Firmware-update van TakLcdMu- en TakMu-loggers&lt;br /&gt;1.19.01 - 02/09/2020: Firmware-update van oTub-loggers&lt;br /&gt;1.19.04 - 02/23/2020: Logger-PDF met vochtigheidsgrafiek&lt;br /&gt;1.19.07 - 03/08/2020: Alarmbanden gevuld in de grafiek&lt;br /&gt;1.19.10 - 03/22/2020: Grafiekbereiken van het rapport overgenomen uit de grafiek&lt;br /&gt;1.20.01 - 04/05/2020: Bereik van de vochtigheidsgrafiek in het rapport&lt;br /&gt;1.20.04 - 04/19/2020: Correcties in de CSV-export van meerdere loggers&lt;br /&gt;1.20.07 - 05/03/2020: Correcties in de herbeoordeling van vochtigheidsalarmen&lt;br /&gt;1.20.10 - 05/18/2020: Onderhoudsversie: stabiliteits- en vertaalcorrecties&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Bedrijfsnaam</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Programmanaam</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Made for the people who keep goods cold, by the Talverin team.</source>
        <translation>Gemaakt door het Talverin-team voor iedereen die goederen koel houdt.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server&apos;s reply was larger than %1 KB and was dropped.</source>
        <translation>Het antwoord van de server was groter dan %1 KB en is verworpen.</translation>
    </message>
    <message>
        <source>The server&apos;s reply did not arrive in time and was dropped.</source>
        <translation>Het antwoord van de server kwam niet op tijd aan en is verworpen.</translation>
    </message>
    <message>
        <source>The server&apos;s reply came in a form that cannot be read and was dropped.</source>
        <translation>Het antwoord van de server kwam aan in een vorm die niet kan worden gelezen en is verworpen.</translation>
    </message>
    <message>
        <source>The server&apos;s reply broke off before its end and was dropped.</source>
        <translation>Het antwoord van de server brak af voor het einde en is verworpen.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was no HTTP reply and was dropped.</source>
        <translation>Het antwoord van de server was geen HTTP-antwoord en is verworpen.</translation>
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
        <translation>De instellingen konden niet worden gelezen en de standaardvoorkeuren gelden; het beschadigde bestand is %1.</translation>
    </message>
    <message>
        <source>Unreadable values were dropped from the settings store: %1.</source>
        <translation>Onleesbare waarden zijn uit de instellingen verwijderd: %1.</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside: the default preferences apply, and changes to them are not kept while it stays there.</source>
        <translation>Het instellingenbestand %1 kon niet worden gelezen en ook niet opzij worden gezet: de standaardvoorkeuren gelden, en wijzigingen daarin worden niet bewaard zolang het daar staat.</translation>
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
        <translation>Huidige firmwareversie:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nieuw firmwarebestand:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nieuwe firmwareversie:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmware-upgrade... %1 %2</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>%1 (*.hex *.vxf)</source>
        <translation>%1 (*.hex *.vxf)</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Wachten tot de logger opnieuw is opgestart...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>De logger heeft niet binnen %1 s geantwoord.</translation>
    </message>
    <message>
        <source>Its configuration is kept in %1.</source>
        <translation>De configuratie ervan wordt bewaard in %1.</translation>
    </message>
    <message>
        <source>No logger is connected.</source>
        <translation>Er is geen logger aangesloten.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a firmware image for this logger.</source>
        <translation>Het firmwarebestand %1 is geen firmware-image voor deze logger.</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be written.</source>
        <translation>De configuratieback-up %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Logger opnieuw opstarten</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Firmware-upgrade voorbereiden</translation>
    </message>
    <message>
        <source>The upgrade request cannot be written to the logger.</source>
        <translation>Het upgradeverzoek kan niet naar de logger worden geschreven.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Het firmwarebestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a valid Intel HEX file.</source>
        <translation>Het firmwarebestand %1 is geen geldig Intel HEX-bestand.</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged: its checksum does not match.</source>
        <translation>Het firmwarebestand %1 is beschadigd: de controlesom klopt niet.</translation>
    </message>
    <message>
        <source>The firmware file %1 has the wrong size for a firmware image.</source>
        <translation>Het firmwarebestand %1 heeft de verkeerde grootte voor een firmware-image.</translation>
    </message>
    <message>
        <source>The firmware file %1 is for another logger model.</source>
        <translation>Het firmwarebestand %1 is voor een ander loggermodel.</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no firmware version for this logger model.</source>
        <translation>Het firmwarebestand %1 bevat geen firmwareversie voor dit loggermodel.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Firmware uploaden...</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger.</source>
        <translation>De firmware kan niet naar de logger worden geschreven.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Logger opnieuw configureren...</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be read; it is kept.</source>
        <translation>De configuratieback-up %1 kan niet worden gelezen; deze wordt bewaard.</translation>
    </message>
    <message>
        <source>The configuration cannot be written back to the logger. It is kept in %1.</source>
        <translation>De configuratie kan niet naar de logger worden teruggeschreven. Deze wordt bewaard in %1.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Upgrade voltooid...</translation>
    </message>
    <message>
        <source>The firmware file %1 is neither an Intel HEX file (.hex) nor a firmware image (.vxf).</source>
        <translation>Het firmwarebestand %1 is geen Intel HEX-bestand (.hex) en ook geen firmware-image (.vxf).</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Het firmwarebestand %1 is leeg.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: this dialog upgrades no other logger. Open it again for the logger to upgrade.</source>
        <translation>%1 is losgekoppeld of gesloten: dit venster upgradet geen andere logger. Open het opnieuw voor de logger die u wilt upgraden.</translation>
    </message>
    <message>
        <source>%1 on %2 is another unit with the same serial number: nothing is written to it.</source>
        <translation>%1 op %2 is een andere eenheid met hetzelfde serienummer: er wordt niets naar geschreven.</translation>
    </message>
    <message>
        <source>The logger read from %1 is not %2 back from its restart: nothing was written to it. The configuration of %2 is kept in %3.</source>
        <translation>De logger gelezen van %1 is niet %2 terug van zijn herstart: er is niets naar geschreven. De configuratie van %2 wordt bewaard in %3.</translation>
    </message>
    <message>
        <source>The upgrade request could not be taken back from %1.</source>
        <translation>Het upgradeverzoek kon niet worden ingetrokken bij %1.</translation>
    </message>
    <message>
        <source>The upgrade request was taken back from %1.</source>
        <translation>Het upgradeverzoek is ingetrokken bij %1.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: every name for it in %1 is taken.</source>
        <translation>De configuratieback-up kan niet worden geschreven: elke naam ervoor in %1 is bezet.</translation>
    </message>
    <message>
        <source>The configuration backup %1 was changed or removed during the upgrade: the configuration written back is the one backed up, and the file was left as it is.</source>
        <translation>De configuratieback-up %1 is tijdens de upgrade gewijzigd of verwijderd: de teruggeschreven configuratie is de geback-upte, en het bestand is gelaten zoals het is.</translation>
    </message>
    <message>
        <source>The data file of %1 cannot be read: nothing was written to it.</source>
        <translation>Het gegevensbestand van %1 kan niet worden gelezen: er is niets naar geschreven.</translation>
    </message>
    <message>
        <source>%1 was disconnected before its configuration was written back. The configuration is kept in %2.</source>
        <translation>%1 werd losgekoppeld voordat de configuratie werd teruggeschreven. De configuratie wordt bewaard in %2.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: %1</source>
        <translation>De configuratieback-up kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The upgrade of %1 did not start: %2.</source>
        <translation>De upgrade van %1 is niet gestart: %2.</translation>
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
        <translation>Huidige waarde</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmen</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Metingen</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / tijd</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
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
        <translation>Standaard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-opties</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Alarmen tonen</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Temp./vocht. afwisselen</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Vocht. groot / temp. klein</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Automatic save failed: </source>
        <translation>Automatisch opslaan mislukt: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Beschrijving van het kalibratiecertificaat bijgewerkt:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Data van het kalibratiecertificaat bijgewerkt:</translation>
    </message>
    <message>
        <source>An interrupted write had left the files of the logger volume %1 incomplete: they were made whole again.</source>
        <translation>Een onderbroken schrijfactie had de bestanden van het loggervolume %1 onvolledig achtergelaten: ze zijn weer volledig gemaakt.</translation>
    </message>
    <message>
        <source>The recording is empty and was not saved: %1 exists already.</source>
        <translation>De registratie is leeg en is niet opgeslagen: %1 bestaat al.</translation>
    </message>
    <message>
        <source>The saved files %1 were kept; this download was saved as %2.</source>
        <translation>De opgeslagen bestanden %1 zijn behouden; deze download is opgeslagen als %2.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 came after its request was given up and was dropped.</source>
        <translation>Het antwoord van de server %1 kwam nadat het verzoek was opgegeven en is verworpen.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 came after its request was given up and was dropped.</source>
        <translation>Het antwoord van de server %1 voor logger %2 kwam nadat het verzoek was opgegeven en is verworpen.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be read.</source>
        <translation>Het kalibratiebestand voor %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The calibration file for %1 names no valid sensor id.</source>
        <translation>Het kalibratiebestand voor %1 noemt geen geldige sensor-ID.</translation>
    </message>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>Kalibratiefout voor %1: %2 punten, een logger bevat maximaal %3.</translation>
    </message>
    <message>
        <source>The calibration dates of %1 from the server cannot be read.</source>
        <translation>De kalibratiedata van %1 van de server kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>Reply %1: %2</source>
        <translation>Antwoord %1: %2</translation>
    </message>
    <message>
        <source>Logger %1, reply %2: %3</source>
        <translation>Logger %1, antwoord %2: %3</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for %2 is no calibration file (plain text starting with [Settings]) and was dropped.</source>
        <translation>Het antwoord van de server %1 voor %2 is geen kalibratiebestand (platte tekst die begint met [Settings]) en is verworpen.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: it was asked for before that logger was read afresh, and the unit read since gets nothing of it.</source>
        <translation>Het antwoord van de server %1 voor logger %2 is verworpen: het werd opgevraagd voordat die logger opnieuw werd ingelezen, en de sindsdien ingelezen eenheid krijgt er niets van.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was disconnected or closed.</source>
        <translation>Het antwoord van de server %1 voor logger %2 is verworpen: die logger is losgekoppeld of gesloten.</translation>
    </message>
    <message>
        <source>The file %1 held no key proving this program&apos;s interrupted writes its own; it was moved aside as %2, and a new key is kept in its place.</source>
        <translation>Het bestand %1 bevatte geen sleutel die bewijst dat onderbroken schrijfacties van het programma zelf zijn; het is opzij gezet als %2 en op zijn plaats wordt een nieuwe sleutel bewaard.</translation>
    </message>
    <message>
        <source>The key proving this program&apos;s interrupted writes its own cannot be kept in %1. It is held until the program ends: a write cut short from now on is not proven this program&apos;s own after a restart.</source>
        <translation>De sleutel die bewijst dat onderbroken schrijfacties van het programma zelf zijn, kan niet in %1 worden bewaard. Hij wordt vastgehouden tot het programma eindigt: een schrijfactie die vanaf nu wordt onderbroken, kan na een herstart niet als die van het programma worden bewezen.</translation>
    </message>
    <message>
        <source>The logger on %1 was not read: its data file %2 cannot be read.</source>
        <translation>De logger op %1 is niet gelezen: zijn gegevensbestand %2 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The settings store does not say whether user administration is on: it was damaged or missing. As the user folder holds users, user administration stays on and the login comes first. This was written to the audit trail.</source>
        <translation>De instellingenopslag vermeldt niet of het gebruikersbeheer aan staat: hij was beschadigd of ontbrak. Omdat de gebruikersmap gebruikers bevat, blijft het gebruikersbeheer aan en komt het aanmelden eerst. Dit is in het audittrail geschreven.</translation>
    </message>
    <message>
        <source>The time zone the computer names (TZ=%1) is not one known here: the loggers&apos; clocks are set in the time zone %2.</source>
        <translation>De tijdzone die de computer opgeeft (TZ=%1) is hier niet bekend: de klokken van de loggers worden ingesteld in de tijdzone %2.</translation>
    </message>
    <message>
        <source>The computer names no time zone known here: the loggers&apos; clocks are set in the time zone %1.</source>
        <translation>De computer geeft geen hier bekende tijdzone op: de klokken van de loggers worden ingesteld in de tijdzone %1.</translation>
    </message>
    <message>
        <source>Choose the lab&apos;s zone in File &gt; Preferences..., General tab, &quot;Time Zone:&quot;.</source>
        <translation>Kies de tijdzone van het laboratorium in Bestand &gt; Voorkeuren..., tabblad Algemeen, &quot;Tijdzone:&quot;.</translation>
    </message>
    <message>
        <source>The logger on %1 waits until %2 on %3 is disconnected: one logger of a family is read at a time.</source>
        <translation>De logger op %1 wacht tot %2 op %3 is losgekoppeld: er wordt telkens één logger per familie gelezen.</translation>
    </message>
    <message>
        <source>The download was saved as %1.</source>
        <translation>De download is opgeslagen als %1.</translation>
    </message>
    <message>
        <source>The update check failed: the server&apos;s version text %1 names no version.</source>
        <translation>De updatecontrole is mislukt: de versietekst %1 van de server noemt geen versie.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be updated: %2.</source>
        <translation>Het kalibratiecertificaat van %1 kon niet worden bijgewerkt: %2.</translation>
    </message>
    <message>
        <source>The update check at the server %1 failed: %2.</source>
        <translation>De updatecontrole bij de server %1 is mislukt: %2.</translation>
    </message>
    <message>
        <source>The calibration coefficients for %1 could not be downloaded: %2.</source>
        <translation>De kalibratiecoëfficiënten voor %1 konden niet worden gedownload: %2.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be downloaded: %2.</source>
        <translation>Het kalibratiecertificaat van %1 kon niet worden gedownload: %2.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be downloaded: %2.</source>
        <translation>Het kalibratiebestand voor %1 kon niet worden gedownload: %2.</translation>
    </message>
    <message>
        <source>Calibration file not found on the server: %1 (%2).</source>
        <translation>Kalibratiebestand niet gevonden op de server: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 lies on the logger volume %2: a logger&apos;s files are its own, and no file is saved or exported onto its volume.</source>
        <translation>%1 staat op het loggervolume %2: de bestanden van een logger zijn van hemzelf, en er wordt geen bestand op zijn volume opgeslagen of geëxporteerd.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was renamed %3 since it was asked for, and gets nothing of it.</source>
        <translation>Het antwoord van de server %1 voor logger %2 is verworpen: die logger is sinds de aanvraag hernoemd tot %3 en krijgt er niets van.</translation>
    </message>
    <message>
        <source>%1 This download was saved beside it as %2.</source>
        <translation>%1 Deze download is ernaast opgeslagen als %2.</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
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
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Geen wachtwoord</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Nieuw wachtwoord invoeren</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Nieuw wachtwoord opnieuw invoeren</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maximale wachtwoordlengte: 16 tekens</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Deze logger / dit bestand is met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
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
        <translation>Dit wachtwoord is niet het juiste.</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Total Records:</source>
        <translation>Totaal aantal metingen:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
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
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ritten:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maximale vochtigheid:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximale temperatuur:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Minimale vochtigheid:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimale temperatuur:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gemiddelde vochtigheid:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gemiddelde temperatuur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Gem. kinetische temp.:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve markeringen:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tijd binnen spec.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttijdstip:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptijdstip:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Geheugengebruik:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Overzicht / statistieken</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Bestand gemaakt op:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Serienr. sensor:</translation>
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
        <translation>Tijd/datum (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Metingen</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Opmerkingen:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Vochtigheid %R.H.</translation>
    </message>
    <message>
        <source>The logger PDF could not be drawn.</source>
        <translation>De logger-PDF kon niet worden getekend.</translation>
    </message>
    <message>
        <source>The logger PDF could not be written to %1.</source>
        <translation>De logger-PDF kon niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmen (tijd boven / onder alarmgrenzen)</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/statistieken</translation>
    </message>
    <message>
        <source>No logger PDF for this logger.</source>
        <translation>Geen logger-PDF voor deze logger.</translation>
    </message>
    <message>
        <source>Vorix Virus Heat Treat Protocol    File Created:</source>
        <translation>Vorix virus-hittebehandelingsprotocol    Bestand gemaakt:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Kwaliteitsrapport              Bestand gemaakt op:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>zomertijd</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In startvertraging</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Geheugen vol</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Metingen bereikt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Meerdere</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter niet ingesteld</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-eenheid:</translation>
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
        <translation>Temp.-bereik:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Vochtbereik:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Meetinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startvertraging:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversie:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Vocht.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Aaneengesloten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Buiten spec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>niet ingesteld</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kalibratie vervalt:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Bestand gemaakt door:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Deze TakLcd met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F) is gekalibreerd in de kalibratiekamer van Vorix.</translation>
    </message>
    <message>
        <source>This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Deze TakLcd heeft een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Deze TakMu met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F) is gekalibreerd in de kalibratiekamer van Vorix.</translation>
    </message>
    <message>
        <source>This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Deze TakMu heeft een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specificaties &amp; configuratie</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Overzicht / statistieken     Bestand gemaakt op:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>De gebruikte referentieapparatuur is herleidbaar naar het National Institute of Standards and Technology. Apparaat:</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Herbruikbaar int. temp.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Herbruikbaar temp./vocht</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Herbruikbaar ext. temp.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Eenmalig int. temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Herbruikbaar int. temp./vocht</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Herbruikbare smart logger</translation>
    </message>
    <message>
        <source>This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C (°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber.</source>
        <translation>Deze uJar met een nauwkeurigheid van +/-0.5°C bij -40°C tot -10°C, +/-0.3°C bij -10°C tot 80°C (+/-0.9°F bij -40°F tot 14°F, +/-0.6°F bij 14°F tot 176°F) en een resolutie van 0.01°C (°F) is voor temperatuur gekalibreerd in de kalibratiekamer van Talverin Recorders.</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been tested in the environmental chamber of Vorix.</source>
        <translation>Deze TakLcd met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F) is getest in de klimaatkamer van Vorix.</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Verstreken</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 sec.</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Geconfigureerd door:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Geconfigureerd op:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Deze TakLcd met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>%1: no font of this computer prints these letters; the PDF shows &quot;%2&quot; for each.</source>
        <translation>%1: geen lettertype op deze computer drukt deze letters af; de pdf toont &quot;%2&quot; voor elke letter.</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Production stopped: the user has no right to configure loggers.</source>
        <translation>Productie gestopt: de gebruiker heeft geen recht om loggers te configureren.</translation>
    </message>
    <message>
        <source>Production stopped: the user logged out.</source>
        <translation>Productie gestopt: de gebruiker heeft zich afgemeld.</translation>
    </message>
    <message>
        <source>Production stopped: the user was logged out automatically.</source>
        <translation>Productie gestopt: de gebruiker is automatisch afgemeld.</translation>
    </message>
    <message>
        <source>Production log: ERROR, %1 was not configured. %2</source>
        <translation>Productielogboek: FOUT, %1 is niet geconfigureerd. %2</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Wachten op serienummer van barcode #</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>%1 wordt gestopt...</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL opslaan</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>%1 opslaan</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>PDF van de logger opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG opslaan</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Sensor uitlezen</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Deze logger is niet geconfigureerd !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>Temperatuurfout = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>Vochtigheidsfout = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Datum en tijd van de logger=%1
zijn onjuist: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Versie controleren</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1 Logger=%2</source>
        <translation>Verkeerd loggertype. Sjabloon=%1 Logger=%2</translation>
    </message>
    <message>
        <source>Load Template: %1</source>
        <translation>Sjabloon laden: %1</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Kalibratie-instellingen van de server ophalen</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>FOUT: kalibratiebestand niet gevonden...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibratiedata ophalen</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Logger configureren</translation>
    </message>
    <message>
        <source>Reset the Logger</source>
        <translation>Logger resetten</translation>
    </message>
    <message>
        <source>Reset Logger...</source>
        <translation>Logger wordt gereset...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Wachten tot de logger opnieuw opstart...</translation>
    </message>
    <message>
        <source>Start Double Check...</source>
        <translation>Dubbele controle wordt gestart...</translation>
    </message>
    <message>
        <source>Double Check (PDF) ERROR</source>
        <translation>Dubbele controle (PDF): FOUT</translation>
    </message>
    <message>
        <source>Double Check (VXL) ERROR</source>
        <translation>Dubbele controle (VXL): FOUT</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Logger uitschakelen</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>FOUT...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Klaar...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Firmwareversie: FOUT </translation>
    </message>
    <message>
        <source> OFF </source>
        <translation> UIT </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Dubbele controle: OK</translation>
    </message>
    <message>
        <source> Serial Number ERROR: no serial number is left for this month.</source>
        <translation> Serienummerfout: er is voor deze maand geen serienummer meer over.</translation>
    </message>
    <message>
        <source>ERROR... </source>
        <translation>FOUT... </translation>
    </message>
    <message>
        <source>The production folder %1 does not exist.</source>
        <translation>De productiemap %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The production folder %1 is not a folder.</source>
        <translation>De productiemap %1 is geen map.</translation>
    </message>
    <message>
        <source>The production log %1 cannot be written.</source>
        <translation>Het productielogboek %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>No logger will be configured: %1</source>
        <translation>Er wordt geen logger geconfigureerd: %1</translation>
    </message>
    <message>
        <source>Production stopped</source>
        <translation>Productie gestopt</translation>
    </message>
    <message>
        <source>Logger removed at %1</source>
        <translation>Logger verwijderd bij %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial</source>
        <translation>Wachten op serienummer van barcode</translation>
    </message>
    <message>
        <source>Logger Serial</source>
        <translation>Serienummer van de logger</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Logger stoppen</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT opslaan</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV opslaan</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Tijd controleren</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>VXL hernoemen</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Sjabloon laden</translation>
    </message>
    <message>
        <source>Get Calibration</source>
        <translation>Kalibratie ophalen</translation>
    </message>
    <message>
        <source>Reset Logger</source>
        <translation>Logger resetten</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dubbele controle</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Geschiedenis controleren</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Production log: ERROR, the row of %1 was not written.</source>
        <translation>Productielogboek: FOUT, de regel van %1 is niet geschreven.</translation>
    </message>
    <message>
        <source>No production folder is set (prodPath in the settings).</source>
        <translation>Er is geen productiemap ingesteld (prodPath in de instellingen).</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time cannot be read: its PDF gives no creation time.</source>
        <translation>Datum en tijd van de logger kunnen niet worden gelezen: de pdf geeft geen aanmaaktijd.</translation>
    </message>
    <message>
        <source>Production of %1 ended: %2</source>
        <translation>Productie van %1 beëindigd: %2</translation>
    </message>
    <message>
        <source>Production stopped: the Template tab was left.</source>
        <translation>Productie gestopt: het tabblad &quot;Sjabloon&quot; is verlaten.</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>time-out</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF gives no creation time</source>
        <translation>de pdf van de logger geeft geen aanmaaktijd</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>geen serienummer</translation>
    </message>
    <message>
        <source>not set into the logger</source>
        <translation>niet in de logger gezet</translation>
    </message>
    <message>
        <source>not run for the device name %1</source>
        <translation>niet uitgevoerd voor de apparaatnaam %1</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>niet gevonden: %1</translation>
    </message>
    <message>
        <source>the logger was renamed %1 since it was asked for; its reply is dropped</source>
        <translation>de logger is sinds de aanvraag hernoemd tot %1; het antwoord wordt verworpen</translation>
    </message>
    <message>
        <source>request given up</source>
        <translation>aanvraag opgegeven</translation>
    </message>
    <message>
        <source>no restart in time</source>
        <translation>geen herstart op tijd</translation>
    </message>
    <message>
        <source>window refresh time-out</source>
        <translation>time-out bij het vernieuwen van het venster</translation>
    </message>
    <message>
        <source>%1: ERROR</source>
        <translation>%1: FOUT</translation>
    </message>
    <message>
        <source>%1 (formerly %2)</source>
        <translation>%1 (voorheen %2)</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standaardinstellingen</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Basismap</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Submap maken op basis van:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Datum (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - de meeste locaties&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Huidige tijd op opgegeven locatie:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperatuureenheid:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV-scheidingsteken:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-decimaalteken:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT-activeringsenergie (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Vertraging startknop (sec.)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Geluid inschakelen</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Autom. upgrade uitschakelen</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Module sjabloonknoppen</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Module kalibratie-update</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Module update kalibratiedata</translation>
    </message>
    <message>
        <source>Unlock user maintenance mode</source>
        <translation>Onderhoudsmodus gebruiker ontgrendelen</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR part 11</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Bij detectie van logger</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Tabblad kiezen</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Datum en tijd aan bestandsnaam toevoegen.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL opslaan</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT opslaan</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF openen</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG opslaan</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Kleur / breedte / thema&apos;s</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curve nr. 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarm zeer hoog</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarm hoog</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarm laag</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarm zeer laag</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoomen tot schermgrootte</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistieken tonen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiekentabel tonen</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Legenda&apos;s tonen</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Serienummer (multi-link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Stijl lijnen</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stijl gevuld</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Gegevensopties:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Specificaties toevoegen</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Alarmen toevoegen</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Statistieken toevoegen</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Gegevens toevoegen</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Kleuren uit</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Gekleurde tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Gekleurde achtergrond</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-link synchr. op datum en tijd</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-link synchr. vanaf eerste meting</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF kleur / breedte</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X- &amp;&amp; Y-bereiken</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne temperatuur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Handmatig bereik</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Bereik uit grafiek overnemen</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X begin</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd-MM-yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X einde</translation>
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
        <translation>Vochtigheid</translation>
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
        <translation>PDF-opties.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Gegevens toevoegen aan de PDF die door deze toepassing wordt gemaakt</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>PDF openen na aanmaken</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Ruwe-gegevensmodus</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=gecorrigeerd / Ext. T=ruw</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD geforceerd AAN</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheer</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert-serveradres</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP-gebruikersnaam</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP-wachtwoord</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Huidige tijd op opgegeven locatie: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Start de toepassing opnieuw.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 basismap</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 kalibratiemap</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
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
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>The graph does not show %1: no range was taken from it.</source>
        <translation>De grafiek toont %1 niet: er is geen bereik uit overgenomen.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: its report ranges were left as they were.</source>
        <translation>%1 is losgekoppeld of gesloten: de rapportbereiken zijn gelaten zoals ze waren.</translation>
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
        <translation>Verstreken</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarm zeer hoog:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Zeer hoog, aaneengesloten vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Zeer hoog, totale vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Zeer hoog, buiten specificatie:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarm hoog:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Hoog, aaneengesloten vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Hoog, totale vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Hoog, buiten specificatie:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarm laag:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Laag, aaneengesloten vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Laag, totale vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Laag, buiten specificatie:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarm zeer laag:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Zeer laag, aaneengesloten vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Zeer laag, totale vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Zeer laag, buiten specificatie:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>niet ingesteld</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmen (tijd boven / onder alarmgrenzen)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter niet ingesteld</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ritten:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Meerdere:</translation>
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
        <translation>Temp.-eenheid:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Vochteenheid:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-bereik:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Vochtbereik:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal aantal metingen:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Meetinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startvertraging:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Registratieduur:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibratie vervalt:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specificaties &amp; configuratie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximale temperatuur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimale temperatuur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gemiddelde temperatuur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Gemiddelde kinetische temperatuur:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Geheugen vol</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Metingen bereikt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In startvertraging</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve markeringen:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tijd binnen specificaties:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttijdstip:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptijdstip:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Geheugengebruik:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Uitgelezen op:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Serienr. sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Bedrijfsurenteller:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Overzicht / statistieken</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>zomertijd</translation>
    </message>
</context>
<context>
    <name>CTakLcd</name>
    <message>
        <source>New file...</source>
        <translation>Nieuw bestand...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Bestand gemaakt op:</translation>
    </message>
</context>
<context>
    <name>CTakLcdMu</name>
    <message>
        <source>New file...</source>
        <translation>Nieuw bestand...</translation>
    </message>
</context>
<context>
    <name>CTakMu</name>
    <message>
        <source>New file...</source>
        <translation>Nieuw bestand...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Bestand gemaakt op:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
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
        <translation>Afbeelding:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Sjabloon:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Sjabloon nr. %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Het wachtwoord moet minstens 6 tekens bevatten, waaronder minimaal 1 cijfer en 1 hoofdletter.</translation>
    </message>
    <message>
        <source>%1 is too large for a backup of the user folder.</source>
        <translation>%1 is te groot voor een back-up van de gebruikersmap.</translation>
    </message>
    <message>
        <source>The manifest (%1) is damaged.</source>
        <translation>Het manifest (%1) is beschadigd.</translation>
    </message>
    <message>
        <source>%1 is not listed in the manifest.</source>
        <translation>%1 staat niet in het manifest.</translation>
    </message>
    <message>
        <source>%1 differs from the copy the manifest lists: it was changed after the backup.</source>
        <translation>%1 wijkt af van de kopie die het manifest vermeldt: het is na de back-up gewijzigd.</translation>
    </message>
    <message>
        <source>%1 is listed in the manifest but missing.</source>
        <translation>%1 staat in het manifest, maar ontbreekt.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is missing or cannot be read.</source>
        <translation>Het controlesombestand (%1) ontbreekt of kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The files do not add up to the checksum in %1.</source>
        <translation>De bestanden komen niet overeen met de controlesom in %1.</translation>
    </message>
    <message>
        <source>The backup holds no user file (%1).</source>
        <translation>De back-up bevat geen gebruikersbestand (%1).</translation>
    </message>
    <message>
        <source>The backup has no manifest (%1).</source>
        <translation>De back-up heeft geen manifest (%1).</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) cannot be read.</source>
        <translation>Het gebruikersbestand van deze back-up (%1) kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The files of the backup cannot be written into %1 (is the disk full?). The user folder keeps its earlier files: make room on the disk, then restore again.</source>
        <translation>De bestanden van de back-up kunnen niet naar %1 worden geschreven (is de schijf vol?). De gebruikersmap behoudt haar eerdere bestanden: maak ruimte vrij op de schijf en herstel daarna opnieuw.</translation>
    </message>
    <message>
        <source>The user file cannot be written: %1
It keeps its earlier content; the last change to the users is not saved.</source>
        <translation>Het gebruikersbestand kan niet worden geschreven: %1
Het behoudt zijn eerdere inhoud; de laatste wijziging aan de gebruikers is niet opgeslagen.</translation>
    </message>
    <message>
        <source>Securing the stored passwords of the users...</source>
        <translation>De opgeslagen wachtwoorden van de gebruikers worden beveiligd...</translation>
    </message>
    <message>
        <source>A backup cannot replace it: move it out of the folder, or choose another folder.</source>
        <translation>Een back-up kan het niet vervangen: verplaats het uit de map, of kies een andere map.</translation>
    </message>
    <message>
        <source>%1 is marked read-only and is never replaced: make it writable, or move it out of the folder.</source>
        <translation>%1 is alleen-lezen en wordt nooit vervangen: maak het schrijfbaar, of verplaats het uit de map.</translation>
    </message>
    <message>
        <source>%1 would stay beside the new backup, and Restore would then refuse the folder: move it out of the folder, or back up into an empty folder.</source>
        <translation>%1 zou naast de nieuwe back-up blijven staan, en herstellen zou de map dan weigeren: verplaats het uit de map, of maak de back-up in een lege map.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is damaged.</source>
        <translation>Het controlesombestand (%1) is beschadigd.</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) holds no administrator who can log in.</source>
        <translation>Het gebruikersbestand van deze back-up (%1) bevat geen beheerder die kan inloggen.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Gebruikersbeheer: nieuw wachtwoord.
Voer het oude wachtwoord en tweemaal het nieuwe in.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Oud wachtwoord:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
    <message>
        <source>The old password is not right: type it first, then the new one.</source>
        <translation>Het oude wachtwoord klopt niet: typ het eerst en daarna het nieuwe.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Aanmelden gebruikersbeheer</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
</context>
<context>
    <name>CalibrationActs</name>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>Kalibratiefout voor %1: %2 punten, een logger bevat maximaal %3.</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Kalibratie naar de logger overbrengen: </translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the logger during the next configuration.</source>
        <translation>Nieuwe kalibratiecoëfficiënten zijn gedownload en worden bij de volgende configuratie naar de logger overgedragen.</translation>
    </message>
    <message>
        <source>Logger: %1</source>
        <translation>Datalogger: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uJar during the next configuration.
</source>
        <translation>Nieuwe kalibratiecoëfficiënten zijn gedownload en worden bij de volgende configuratie naar de uJar overgedragen.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>De nieuwe kalibratiedatum is: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>De volgende kalibratie is op: %1</translation>
    </message>
    <message>
        <source>%1 is not the logger shown: nothing was configured.</source>
        <translation>%1 is niet de getoonde logger: er is niets geconfigureerd.</translation>
    </message>
    <message>
        <source>The logger %1 is no longer connected: nothing was written to it.</source>
        <translation>De logger %1 is niet meer aangesloten: er is niets naar geschreven.</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Nieuwe kalibratiecoëfficiënten worden bij de volgende configuratie naar de logger overgedragen.</translation>
    </message>
    <message>
        <source>%1 was disconnected, closed or read afresh after its dates were sent: its certificate was not asked for and nothing was configured.</source>
        <translation>%1 is losgekoppeld, gesloten of opnieuw ingelezen nadat de datums waren verzonden: het kalibratiecertificaat is niet opgevraagd en er is niets geconfigureerd.</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; no dates were sent</source>
        <translation>%1 is geen aangesloten logger; er zijn geen datums verzonden</translation>
    </message>
    <message>
        <source>%1 was renamed %2 after its dates were sent: the certificate of %1 was not asked for and nothing was configured.</source>
        <translation>%1 is hernoemd tot %2 nadat de datums waren verzonden: het kalibratiecertificaat van %1 is niet opgevraagd en er is niets geconfigureerd.</translation>
    </message>
</context>
<context>
    <name>CalibrationTab</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Actieve corr.</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibratiepunten (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ophalen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Ophalen, instellen &amp; configureren</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibratie vervalt:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation># punten:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Vochtigheid</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibratie-informatie</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-rapport</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>AutoSync</source>
        <translation>AutoSync</translation>
    </message>
    <message>
        <source>1st Cal.</source>
        <translation>1e kal.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Vxw Path:</source>
        <translation>Vxw-map:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T.Ref.bestand:</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>H.Ref.bestand:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Pdf-map:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabiliteit +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Punten:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Nauwkeurigheid +/-(°C)</translation>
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
        <translation>Corr.</translation>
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
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-map:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Vocht-map:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Doelmap:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Kalibratiebestand van de server ophalen: </translation>
    </message>
    <message>
        <source>The calibration file could not be saved in: </source>
        <translation>Het kalibratiebestand kon niet worden opgeslagen in: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Kalibratiebestanden openen</translation>
    </message>
    <message>
        <source>The calibration file could not be read: </source>
        <translation>Het kalibratiebestand kon niet worden gelezen: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Kalibratie uit de logger wissen: </translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 map loggerkalibratie</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-map kalibratierapport</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Referentiekalibratiebestand openen</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuratie / alarmen</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Aaneengesloten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. vocht.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. temp.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Meetinterval</translation>
    </message>
    <message>
        <source>Logging interval: at most one day (01d 00h00m00s)</source>
        <translation>Meetinterval: hoogstens één dag (01d 00h00m00s)</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Autom. starttijd</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd-MM-yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Autom. stoptijd</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Vertraagde handstart</translation>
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
        <translation>Registratieduur</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Autom. start bij temp.</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>met vertraging</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopknop actief</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Handmatige herstart inschakelen</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED op aanvraag</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD-menu</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nauwkeurigheidsverklaring</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Alarmen handmatig resetten</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kwaliteitsrapport</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibratiecertificaat</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Kalibratiedata bijwerken</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Huidige rit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Max. ritten (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd-MM-yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibratie vervalt:</translation>
    </message>
</context>
<context>
    <name>ConfigFormLook</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Geheugengebruik:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nauwkeurigheidsverklaring</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibratierapport</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Geheugengebruik:</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Geen ritten meer beschikbaar.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. temp.</translation>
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
        <translation>Het meetinterval is hoogstens één dag: het is op één dag gezet.</translation>
    </message>
</context>
<context>
    <name>ConfigureRun</name>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Let op: u hebt startoptie(s) gekozen die kunnen optreden nadat de automatische stoptijd is bereikt, waarmee de registratie eindigt.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>De automatische starttijd is verstreken.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>De automatische stoptijd is verstreken.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Logger configureren: </translation>
    </message>
    <message>
        <source>keeping the logger PDF</source>
        <translation>logger-PDF bewaren</translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Configuratie mislukt: </translation>
    </message>
    <message>
        <source>writing the logger PDF</source>
        <translation>logger-PDF schrijven</translation>
    </message>
    <message>
        <source>reading the logger PDF</source>
        <translation>logger-PDF lezen</translation>
    </message>
    <message>
        <source>preparing the logger PDF</source>
        <translation>logger-PDF voorbereiden</translation>
    </message>
    <message>
        <source>the logger&apos;s volume has no folder %1</source>
        <translation>het station van de logger heeft geen map %1</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>klok instellen</translation>
    </message>
    <message>
        <source>writing the configuration</source>
        <translation>configuratie schrijven</translation>
    </message>
    <message>
        <source>copying the logger PDF</source>
        <translation>logger-PDF kopiëren</translation>
    </message>
    <message>
        <source>sending the logger commands</source>
        <translation>loggeropdrachten verzenden</translation>
    </message>
    <message>
        <source>turning the logger off</source>
        <translation>logger uitschakelen</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; nothing was written</source>
        <translation>%1 is geen aangesloten logger; er is niets geschreven</translation>
    </message>
    <message>
        <source>%1 was not configured: the configuration of %2 is still running. Configure it again once that has ended.</source>
        <translation>%1 is niet geconfigureerd: de configuratie van %2 loopt nog. Configureer hem opnieuw zodra die is afgerond.</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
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
        <translation>Tijdsync.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF maken</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Upgrade controleren</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Verklaring maken</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle bestanden opslaan</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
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
        <translation>Serienr.:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Uit config. halen</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Verklaring batch</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Verklaring uit VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Verklaring voor partij</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kwaliteitsrapport</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Hittebehandelingsrapport</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV controleren</translation>
    </message>
    <message>
        <source>No file written: the serial &quot;%1&quot; gives no file name.</source>
        <translation>Geen bestand geschreven: het serienummer &quot;%1&quot; levert geen bestandsnaam op.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Kon %1 niet schrijven</translation>
    </message>
</context>
<context>
    <name>FieldTextValidator</name>
    <message numerus="yes">
        <source>The field holds %n letters.</source>
        <translation>
            <numerusform>Het veld bevat %n letter.</numerusform>
            <numerusform>Het veld bevat %n letters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Letters left: %n.</source>
        <translation>
            <numerusform>Er is nog %n letter over.</numerusform>
            <numerusform>Er zijn nog %n letters over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The field holds %n bytes.</source>
        <translation>
            <numerusform>Het veld bevat %n byte.</numerusform>
            <numerusform>Het veld bevat %n bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes left: %n.</source>
        <translation>
            <numerusform>Er is nog %n byte over.</numerusform>
            <numerusform>Er zijn nog %n bytes over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n Latin letters (the Latin-1 set: A-Z, digits and Western European accented letters).</source>
        <translation>
            <numerusform>Dit veld bevat %n Latijnse letter (de Latin-1-tekenset: A-Z, cijfers en West-Europese letters met accenten).</numerusform>
            <numerusform>Dit veld bevat %n Latijnse letters (de Latin-1-tekenset: A-Z, cijfers en West-Europese letters met accenten).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n bytes of text: a letter takes one to four.</source>
        <translation>
            <numerusform>Dit veld bevat %n byte tekst: een letter neemt er één tot vier in.</numerusform>
            <numerusform>Dit veld bevat %n bytes tekst: een letter neemt er één tot vier in.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n letters, each with its marks.</source>
        <translation>
            <numerusform>Dit veld bevat %n letter met zijn tekens.</numerusform>
            <numerusform>Dit veld bevat %n letters, elk met zijn tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not a Latin-1 letter.</source>
        <translation>&quot;%1&quot; (%2) is geen Latin-1-letter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is printed by no font of this computer.</source>
        <translation>Geen lettertype op deze computer drukt &quot;%1&quot; (%2) af.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is left out with the rest of its word after &quot;%3&quot; (%4).</source>
        <translation>&quot;%1&quot; (%2) wordt weggelaten met de rest van zijn woord na &quot;%3&quot; (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) does not fit.</source>
        <translation>&quot;%1&quot; (%2) past niet meer.</translation>
    </message>
    <message>
        <source>Left out: &quot;%1&quot; (%2).</source>
        <translation>Weggelaten: &quot;%1&quot; (%2).</translation>
    </message>
</context>
<context>
    <name>GraphTab</name>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Tekst toevoegen / bewerken</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Herbeoordeling</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd-MM-yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Opslaan en gegevens bijwerken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Zoom aanpassen aan scherm</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom herstellen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistieken tonen</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Legenda tonen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiekentabel tonen</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Grafiek vastleggen</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Grafiekbereik gebruiken voor temperatuur-PDF</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Grafiekbereik gebruiken voor vochtigheids-PDF</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Begin van rapport instellen</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Einde van rapport instellen</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Grafiek naar klembord gekopieerd.</translation>
    </message>
</context>
<context>
    <name>ImageField</name>
    <message>
        <source>alarm level</source>
        <translation>alarmgrens</translation>
    </message>
    <message>
        <source>alarm delay</source>
        <translation>alarmvertraging</translation>
    </message>
    <message>
        <source>alarm total time</source>
        <translation>totale alarmtijd</translation>
    </message>
    <message>
        <source>alarm and calibration switches</source>
        <translation>alarm- en kalibratieschakelaars</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte nr. %1</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>apparaatnaam</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>serienummer</translation>
    </message>
    <message>
        <source>description</source>
        <translation>beschrijving</translation>
    </message>
    <message>
        <source>password</source>
        <translation>wachtwoord</translation>
    </message>
    <message>
        <source>calibration date</source>
        <translation>kalibratiedatum</translation>
    </message>
    <message>
        <source>calibration due date</source>
        <translation>vervaldatum kalibratie</translation>
    </message>
    <message>
        <source>start and stop options</source>
        <translation>start- en stopopties</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opties</translation>
    </message>
    <message>
        <source>recording interval</source>
        <translation>registratie-interval</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>startvertraging</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>stopvertraging</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>starttijd</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>stoptijd</translation>
    </message>
    <message>
        <source>start temperature delay</source>
        <translation>vertraging starttemperatuur</translation>
    </message>
    <message>
        <source>start temperature</source>
        <translation>starttemperatuur</translation>
    </message>
</context>
<context>
    <name>JournalNotice</name>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but this installation cannot prove that it wrote it (its key was lost, or another installation wrote it).</source>
        <translation>%1 legt een afgebroken schrijfactie van bestanden van dit programma vast, maar deze installatie kan niet bewijzen dat zij die schreef (haar sleutel ging verloren, of een andere installatie schreef die).</translation>
    </message>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but the files it names were changed since.</source>
        <translation>%1 legt een afgebroken schrijfactie van bestanden van dit programma vast, maar de bestanden die het noemt zijn sindsdien gewijzigd.</translation>
    </message>
    <message>
        <source>%1 bears the name of a journal of this program, but it is none that this program can follow.</source>
        <translation>%1 draagt de naam van een journaal van dit programma, maar is er geen dat dit programma kan volgen.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its earlier content.</source>
        <translation>%1 ontbrak: het is teruggezet uit %2, dat de eerdere inhoud ervan bevatte.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its new content.</source>
        <translation>%1 ontbrak: het is teruggezet uit %2, dat de nieuwe inhoud ervan bevatte.</translation>
    </message>
    <message>
        <source>The earlier content of %1 is kept in %2.</source>
        <translation>De eerdere inhoud van %1 is bewaard in %2.</translation>
    </message>
    <message>
        <source>Nothing was changed: the journal and every temporary file beside it were kept.</source>
        <translation>Er is niets gewijzigd: het journaal en alle tijdelijke bestanden ernaast zijn bewaard.</translation>
    </message>
    <message>
        <source>Nothing else was changed: the journal and the other temporary files beside it were kept.</source>
        <translation>Verder is er niets gewijzigd: het journaal en de overige tijdelijke bestanden ernaast zijn bewaard.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is.</source>
        <translation>%1 is gewijzigd sinds de schrijfactie werd afgebroken en is gelaten zoals het is.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is; the copy that write was to put in its place is kept in %2.</source>
        <translation>%1 is gewijzigd sinds de schrijfactie werd afgebroken en is gelaten zoals het is; de kopie die die schrijfactie in de plaats ervan moest zetten, is bewaard in %2.</translation>
    </message>
    <message>
        <source>%1 More journals that are not followed were found and left alone: %2.</source>
        <translation>%1 Meer journalen die niet gevolgd worden, zijn gevonden en ongemoeid gelaten: %2.</translation>
    </message>
    <message>
        <source>Its files were not looked at: the journals of its folder that this installation cannot prove its own took all the time the folder may take.</source>
        <translation>De bestanden ervan zijn niet bekeken: de journalen van de map die deze installatie niet als de hare kan bewijzen, namen alle tijd die de map mag kosten.</translation>
    </message>
    <message>
        <source>%1 is missing: no copy of it would make the files of the write all earlier or all new, so it was not put back.</source>
        <translation>%1 ontbreekt: geen kopie ervan zou de bestanden van de schrijfactie allemaal eerder of allemaal nieuw maken, dus het is niet teruggezet.</translation>
    </message>
    <message>
        <source>The new content of %1 is kept in %2.</source>
        <translation>De nieuwe inhoud van %1 is bewaard in %2.</translation>
    </message>
    <message>
        <source>%1 holds the earlier content of a file of this program whose write was cut short, but no journal names it (the journal was removed): the files of that write may be a mix of earlier and new ones.</source>
        <translation>%1 bevat de eerdere inhoud van een bestand van dit programma waarvan het schrijven werd afgebroken, maar geen logboek noemt het (het logboek is verwijderd): de bestanden van die schrijfactie kunnen een mengsel van eerdere en nieuwe zijn.</translation>
    </message>
    <message>
        <source>Nothing was changed: every temporary file beside it was kept.</source>
        <translation>Er is niets gewijzigd: elk tijdelijk bestand ernaast is bewaard.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>The logger PDF could not be read.</source>
        <translation>De logger-PDF kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders as written.</source>
        <translation>De logger-PDF bevat zijn plaatshouders niet zoals ze geschreven zijn.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders: the %1 &quot;%2&quot; reads as one.</source>
        <translation>De logger-PDF bevat zijn plaatshouders niet: %1 &quot;%2&quot; wordt als een ervan gelezen.</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>apparaatnaam</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>serienummer</translation>
    </message>
    <message>
        <source>description</source>
        <translation>beschrijving</translation>
    </message>
    <message>
        <source>The logger PDF could not be written.</source>
        <translation>De logger-PDF kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>LoginGate</name>
    <message>
        <source>You will be logged out when the firmware upgrade has ended.</source>
        <translation>U wordt afgemeld zodra de firmware-update is voltooid.</translation>
    </message>
    <message>
        <source>You will be logged out when the logger&apos;s configuration has ended.</source>
        <translation>U wordt afgemeld zodra de configuratie van de logger is voltooid.</translation>
    </message>
    <message>
        <source>You will be logged out when the production has finished the logger in hand.</source>
        <translation>U wordt afgemeld zodra de productie de huidige logger heeft afgerond.</translation>
    </message>
    <message>
        <source>The user file ended early: %1 of the users it counts are missing.
Check the list of users; a backup of the user folder can bring missing ones back.</source>
        <translation>Het gebruikersbestand eindigde te vroeg: %1 van de gebruikers die het telt ontbreken.
Controleer de lijst met gebruikers; een back-up van de gebruikersmap kan ontbrekende gebruikers terugbrengen.</translation>
    </message>
    <message>
        <source>Type the old password, then the new one twice, the same both times.</source>
        <translation>Typ het oude wachtwoord en daarna twee keer hetzelfde nieuwe.</translation>
    </message>
    <message>
        <source>The new password must differ from the previous one.</source>
        <translation>Het nieuwe wachtwoord moet verschillen van het vorige.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Gebruiker: %3 (#%4)</translation>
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
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Herbeoordeling</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Dataloggers / bestanden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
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
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Apparatenlijst</translation>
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
        <translation>Nieuw TakLcd-bestand maken</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Create new Tor file</source>
        <translation>Nieuw Tor-bestand maken</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Sjabloon laden</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeuren...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Tekst opslaan</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Tekstbestand opslaan</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel opslaan</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel-bestand opslaan</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-bestand opslaan</translation>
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
        <translation>Dit bestand sluiten</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle bestanden sluiten</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Logger programmeren</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibratierapport</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibratiedata ophalen</translation>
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
        <translation>Nieuw Tak-bestand maken</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Alle kalibratiecorrecties instellen</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Alle kalibratiecorrecties resetten</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Alle eerste kalibraties instellen</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Alle eerste kalibraties resetten</translation>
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
        <translation>Kalibratie uit de cloud ophalen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Kalibratiebestand openen</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Tabblad Productie</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Batch-export Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Batch-export tekst</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Batch-export PDF</translation>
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
        <translation>Back-up gebruikers / beheer</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Herstel gebruikers / beheer</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Pendra</source>
        <translation>Pendra</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Deze basismap bestaat niet: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Gereed, koppel de logger los: </translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Kon %1 niet schrijven</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Kon %1 niet lezen</translation>
    </message>
    <message>
        <source>Could not copy %1 to the logger.</source>
        <translation>Kon %1 niet naar de logger kopiëren.</translation>
    </message>
    <message>
        <source>Could not set the logger&apos;s clock.</source>
        <translation>Kon de klok van de logger niet instellen.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: nothing was written to it.</source>
        <translation>%1 is losgekoppeld of gesloten: er is niets naar geschreven.</translation>
    </message>
    <message>
        <source>%1: these fields changed meanwhile and keep their new value; what you entered in them was not written: %2</source>
        <translation>%1: deze velden zijn intussen gewijzigd en behouden hun nieuwe waarde; wat u erin hebt ingevoerd, is niet geschreven: %2</translation>
    </message>
    <message>
        <source>The settings store held damaged values for these preferences; their defaults were taken:
%1</source>
        <translation>De instellingenopslag bevatte beschadigde waarden voor deze voorkeuren; hun standaardwaarden zijn genomen:
%1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Deze nieuwe versie is beschikbaar: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Wilt u deze upgrade uitvoeren?</translation>
    </message>
    <message>
        <source>To upgrade to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start an upgrade itself.</source>
        <translation>Installeer versie %1 vanuit de pakketten van uw distributie of vanuit de release van het project om te upgraden. Het programma downloadt of start zelf geen upgrade.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: %2 is shown now.</source>
        <translation>%1 is losgekoppeld of gesloten: nu wordt %2 getoond.</translation>
    </message>
    <message>
        <source>The settings store %1 cannot be written (is its disk full?). These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>De instellingenopslag %1 kan niet worden geschreven (is de schijf vol?). Deze voorkeuren zijn niet bewaard en de volgende start vindt ze niet:
%2</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: neither updates nor the calibration certificates of the loggers plugged can be fetched. To work without the server, tick %2.</source>
        <translation>De server %1 is niet bereikbaar: updates en de kalibratiecertificaten van de aangesloten loggers kunnen niet worden opgehaald. Vink %2 aan om zonder de server te werken.</translation>
    </message>
    <message>
        <source>The settings store %1 would hold more than the 1 MB that is read of it (other programs&apos; keys fill it), and keeps its earlier content. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>De instellingenopslag %1 zou meer bevatten dan de 1 MB die ervan wordt gelezen (sleutels van andere programma&apos;s vullen hem) en behoudt zijn eerdere inhoud. Deze voorkeuren zijn niet bewaard en de volgende start vindt ze niet:
%2</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>De instellingenopslag %1 kon niet worden gelezen en ook niet opzij worden gezet. Deze voorkeuren zijn niet bewaard en de volgende start vindt ze niet:
%2</translation>
    </message>
    <message>
        <source>The server offers version %1, older than this version %2.
Do you want to change to the older version?</source>
        <translation>De server biedt versie %1, ouder dan deze versie %2.
Wilt u overstappen op de oudere versie?</translation>
    </message>
    <message>
        <source>To change to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start another version itself.</source>
        <translation>Installeer versie %1 vanuit de pakketten van uw distributie of vanuit de release van het project om over te stappen. Het programma downloadt of start zelf geen andere versie.</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved: %2</source>
        <translation>Niets van de download van %1 is opgeslagen: %2</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved. Choose another folder as &quot;%2&quot; in %3, or connect the drive that holds this one; then save the download with %4.</source>
        <translation>Niets van de download van %1 is opgeslagen. Kies een andere map als &quot;%2&quot; in %3, of sluit het station aan waarop deze map staat; sla de download daarna op met %4.</translation>
    </message>
    <message>
        <source>%1 is shown now in place of %2.</source>
        <translation>Nu wordt %1 getoond in plaats van %2.</translation>
    </message>
</context>
<context>
    <name>OpenActs</name>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>The template %1 is for model %2, but %3 is model %4: nothing was loaded.</source>
        <translation>Het sjabloon %1 is voor model %2, maar %3 is model %4: er is niets geladen.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>A logger is being configured: no template was loaded into %1.</source>
        <translation>Er wordt een logger geconfigureerd: er is geen sjabloon in %1 geladen.</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>Niet geopend: %1</translation>
    </message>
    <message>
        <source>Nothing was loaded: %1</source>
        <translation>Er is niets geladen: %1</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Production</source>
        <translation>Productie</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Batchproductie</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Productiemap</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Barcodelezer inschakelen</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Logger stoppen</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL opslaan</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT opslaan</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>PDF van logger opslaan</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG opslaan</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Firmwareversie controleren</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ophalen</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Sensor lezen (Min/Max, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Datum en tijd controleren &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Logger uitschakelen</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Kalibratie wissen</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Kalibratie van server ophalen</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nauwkeurigheidsverklaring</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>VXL hernoemen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dubbele controle</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Historie controleren</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Logger configureren</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware upgraden</translation>
    </message>
    <message>
        <source>Not available: no production history or rename list is kept.</source>
        <translation>Niet beschikbaar: er wordt geen productiehistorie of hernoemlijst bijgehouden.</translation>
    </message>
    <message>
        <source>Serial Number ERROR: no serial number is left for this month.</source>
        <translation>Serienummerfout: er is voor deze maand geen serienummer meer over.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 basismap</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>%1 holds the program&apos;s own files (users, audit trail, settings or a backup of them): no file is saved or exported there.</source>
        <translation>%1 bevat de eigen bestanden van het programma (gebruikers, audittrail, instellingen of een back-up daarvan): daar wordt geen bestand opgeslagen of geëxporteerd.</translation>
    </message>
    <message>
        <source>%1 holds other files. A backup goes into an empty folder of its own (or the folder of an earlier backup): no file is saved into a backup&apos;s folder afterwards.</source>
        <translation>%1 bevat andere bestanden. Een back-up komt in een eigen, lege map (of in de map van een eerdere back-up): in de map van een back-up wordt daarna geen bestand opgeslagen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne temperatuur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Interne vochtigheid (%RH)</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; tijd</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatuur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Vochtigheid (%RH)</translation>
    </message>
</context>
<context>
    <name>ReadingText</name>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 ontbreekt.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is never followed.</source>
        <translation>%1 is een symbolische koppeling, die nooit wordt gevolgd.</translation>
    </message>
    <message>
        <source>%1 is a FIFO, a socket or a device, which is never read.</source>
        <translation>%1 is een FIFO, een socket of een apparaat, dat nooit wordt gelezen.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 is een map, geen bestand.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 is een bestand, geen map.</translation>
    </message>
    <message>
        <source>%1 is larger than any file of its kind.</source>
        <translation>%1 is groter dan elk bestand van zijn soort.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: a folder on its way is none (a file, a link that leads nowhere or a loop of links stands there).</source>
        <translation>%1 is niet bereikbaar: een map op de weg ernaartoe is geen map (er staat een bestand, een koppeling die nergens heen leidt of een lus van koppelingen).</translation>
    </message>
    <message>
        <source>%1 was not read: the reading was stopped.</source>
        <translation>%1 is niet gelezen: het lezen is gestopt.</translation>
    </message>
</context>
<context>
    <name>ReassessmentGroup</name>
    <message>
        <source>%1 does not hold the recording of %2: it was not read.</source>
        <translation>%1 bevat de opname van %2 niet: het bestand is niet gelezen.</translation>
    </message>
    <message>
        <source>The recording of %1 was not read again: %2 no longer holds it.</source>
        <translation>De opname van %1 is niet opnieuw gelezen: %2 bevat die niet meer.</translation>
    </message>
    <message>
        <source>%1 holds no readings: there is nothing to reassess.</source>
        <translation>%1 bevat geen metingen: er valt niets opnieuw te beoordelen.</translation>
    </message>
</context>
<context>
    <name>SaveActs</name>
    <message>
        <source>the folder does not exist</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>de map is niet beschrijfbaar</translation>
    </message>
    <message>
        <source>the name is a symbolic link, which is never followed</source>
        <translation>de naam is een symbolische koppeling, die nooit wordt gevolgd</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>het bestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Opgeslagen:</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>every copy of this name is taken</source>
        <translation>elke kopie van deze naam is al bezet</translation>
    </message>
    <message>
        <source>(%1 holds another recording and was kept)</source>
        <translation>(%1 bevat een andere opname en is behouden)</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tekstbestanden (*.txt);;Excel-bestanden (*.csv);;PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Bestand opslaan als...</translation>
    </message>
    <message>
        <source>the selection changed meanwhile: %1 was disconnected, closed or read afresh</source>
        <translation>de selectie is intussen veranderd: %1 is losgekoppeld, gesloten of opnieuw ingelezen</translation>
    </message>
    <message>
        <source>no file of this type can be written</source>
        <translation>bestanden van dit type kunnen niet worden geschreven</translation>
    </message>
    <message>
        <source>No PDF viewer could be started for %1</source>
        <translation>Er kon geen PDF-viewer worden gestart voor %1</translation>
    </message>
    <message>
        <source>%1 holds this recording already: nothing was written.</source>
        <translation>%1 bevat deze opname al: er is niets geschreven.</translation>
    </message>
    <message>
        <source>(%1 holds this recording with a note or a configuration of its own and was kept)</source>
        <translation>(%1 bevat deze opname met een eigen notitie of configuratie en is behouden)</translation>
    </message>
    <message>
        <source>it changed since it was opened (it holds another recording, or a note of its own) and was kept as it is. File &gt; Save saves the note with this recording into the output folder.</source>
        <translation>het is gewijzigd sinds het werd geopend (het bevat een andere registratie, of een eigen notitie) en is gelaten zoals het is. Bestand &gt; Opslaan slaat de notitie met deze registratie op in de uitvoermap.</translation>
    </message>
    <message>
        <source>(%1 It was left as it is.)</source>
        <translation>(%1 Het is gelaten zoals het is.)</translation>
    </message>
</context>
<context>
    <name>SecondInstance</name>
    <message>
        <source>Talverin Manager is already running.</source>
        <translation>Talverin Manager is al actief.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created, as its folder may not be written to.</source>
        <translation>Talverin Manager kan niet starten: het vergrendelingsbestand %1 kan niet worden aangemaakt, omdat er niet in de map geschreven mag worden.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created or written. Check that the disk is not full and that its folder exists.</source>
        <translation>Talverin Manager kan niet starten: het vergrendelingsbestand %1 kan niet worden aangemaakt of geschreven. Controleer of de schijf niet vol is en of de map bestaat.</translation>
    </message>
</context>
<context>
    <name>ServerAnswer</name>
    <message>
        <source>no answer</source>
        <translation>geen antwoord</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>verbinding geweigerd</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-status %1</translation>
    </message>
    <message>
        <source>HTTP status %1, not what was asked for</source>
        <translation>HTTP-status %1, maar niet wat gevraagd was</translation>
    </message>
    <message>
        <source>no HTTP reply</source>
        <translation>geen HTTP-antwoord</translation>
    </message>
    <message>
        <source>reply broken off</source>
        <translation>antwoord afgebroken</translation>
    </message>
    <message>
        <source>reply larger than %1 KB</source>
        <translation>antwoord groter dan %1 KB</translation>
    </message>
    <message>
        <source>reply unreadable</source>
        <translation>antwoord onleesbaar</translation>
    </message>
    <message>
        <source>reply not in time</source>
        <translation>antwoord niet op tijd</translation>
    </message>
</context>
<context>
    <name>ShortDataFile</name>
    <message>
        <source>%1 is shorter than any %2 data file (%3 bytes, where every one holds at least %4): it may be damaged.</source>
        <translation>%1 is korter dan elk %2-gegevensbestand (%3 bytes, terwijl elk er minstens %4 bevat): het is mogelijk beschadigd.</translation>
    </message>
</context>
<context>
    <name>TemplateTab</name>
    <message>
        <source>Template</source>
        <translation>Sjabloon</translation>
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
        <translation>Beheer</translation>
    </message>
    <message>
        <source>The template file cannot be read: %1</source>
        <translation>Het sjabloonbestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Gereed: sluit een %1 aan...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Gereed: sluit een logger aan...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Selecteer een sjabloon</translation>
    </message>
    <message>
        <source>A template button configures loggers: %1</source>
        <translation>Een sjabloonknop configureert loggers: %1</translation>
    </message>
</context>
<context>
    <name>UserFolderBackup</name>
    <message>
        <source>Restore: name and password of an administrator of the backup</source>
        <translation>Herstellen: naam en wachtwoord van een beheerder van de back-up</translation>
    </message>
    <message>
        <source>No administrator of the backup was given.</source>
        <translation>Er is geen beheerder van de back-up opgegeven.</translation>
    </message>
    <message>
        <source>%1 is not an active administrator of this backup, or the password is wrong.
Only an administrator of the backup may restore it here: ask one to give their name and password.</source>
        <translation>%1 is geen actieve beheerder van deze back-up, of het wachtwoord is onjuist.
Alleen een beheerder van de back-up mag haar hier herstellen: vraag er een om naam en wachtwoord in te voeren.</translation>
    </message>
    <message>
        <source>The user file cannot be read. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Het gebruikersbestand kan niet worden gelezen. Het is bewaard als:
%1
Niemand kan aanmelden totdat een beheerder een back-up van de gebruikersmap herstelt.</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Back-up herstellen...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Doelmap back-up</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Back-up mislukt.
Fout</translation>
    </message>
    <message>
        <source>Backup cancelled.
No backup was written into %1.</source>
        <translation>Back-up geannuleerd.
Er is geen back-up naar %1 geschreven.</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>Back-up voltooid.
%1
Gelukt</translation>
    </message>
    <message>
        <source>The folder keeps its earlier files. Check that it may be written to and that the disk is not full.</source>
        <translation>De map behoudt haar eerdere bestanden. Controleer of erin geschreven mag worden en of de schijf niet vol is.</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Map herstellen</translation>
    </message>
    <message>
        <source>Restore cancelled.
Nothing was restored.</source>
        <translation>Herstellen geannuleerd.
Er is niets hersteld.</translation>
    </message>
    <message>
        <source>This backup has no manifest: its files cannot be checked. Restore anyway?</source>
        <translation>Deze back-up heeft geen manifest: de bestanden kunnen niet worden gecontroleerd. Toch herstellen?</translation>
    </message>
    <message>
        <source>Choose another backup: a folder this program wrote, with its files as they were written.</source>
        <translation>Kies een andere back-up: een map die dit programma heeft geschreven, met de bestanden zoals ze zijn geschreven.</translation>
    </message>
    <message>
        <source>Restore Failed.</source>
        <translation>Herstellen mislukt.</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success</source>
        <translation>Herstellen voltooid.
%1
Gelukt</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Start de toepassing opnieuw...</translation>
    </message>
    <message>
        <source>The users cannot be read: %1
Nobody can log in until %2 is the folder that holds them.</source>
        <translation>De gebruikers kunnen niet worden gelezen: %1
Niemand kan aanmelden totdat %2 de map is die ze bevat.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but its check was cancelled: whether Restore takes it is not known.</source>
        <translation>De back-up is naar %1 geschreven, maar de controle ervan is geannuleerd: of herstellen hem aanneemt, is niet bekend.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but Restore would refuse it: %2</source>
        <translation>De back-up is naar %1 geschreven, maar herstellen zou hem weigeren: %2</translation>
    </message>
    <message>
        <source>The user file holds no administrator who can log in, so nobody could manage the users. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Het gebruikersbestand bevat geen beheerder die kan inloggen, zodat niemand de gebruikers zou kunnen beheren. Het is bewaard als:
%1
Niemand kan aanmelden totdat een beheerder een back-up van de gebruikersmap herstelt.</translation>
    </message>
    <message>
        <source>The user file is missing, and its copy could not be put back in its place:
%1
Nobody can log in until it is put back (check that the user folder may be written to, then start again) or an administrator restores a backup of the user folder.</source>
        <translation>Het gebruikersbestand ontbreekt, en de kopie ervan kon niet op zijn plaats worden teruggezet:
%1
Niemand kan inloggen totdat die is teruggezet (controleer of er in de gebruikersmap geschreven mag worden en start dan opnieuw) of een beheerder een back-up van de gebruikersmap terugzet.</translation>
    </message>
</context>
<context>
    <name>UsersTab</name>
    <message>
        <source>User / Admin</source>
        <translation>Gebruiker / beheer</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Voornaam:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Achternaam:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Het wachtwoord moet minstens 6 tekens bevatten, waaronder minimaal 1 cijfer en 1 hoofdletter.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Wachtwoord herhalen:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Medewerker-ID:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Account verloopt:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd-MM-yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Wachtw. verloopt (dagen):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Toegangsniveau:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Lezer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Uitlezen</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Actief?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Na het verlopen van het wachtwoord kan het account worden gedeblokkeerd door:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Time-out vóór afmelden (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Bericht toevoegen aan audit trail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audit trail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd-MM-yyyy</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Waarschuwing!

Wachtwoord onjuist, probeer het opnieuw...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Deze gebruikersnaam is al in gebruik: </translation>
    </message>
    <message>
        <source>The last administrator who can log in must stay one.</source>
        <translation>De laatste beheerder die kan inloggen moet beheerder blijven.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be deactivated.</source>
        <translation>De laatste beheerder die kan inloggen kan niet worden gedeactiveerd.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be removed.</source>
        <translation>De laatste beheerder die kan inloggen kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The user who is logged in cannot be removed.</source>
        <translation>De aangemelde gebruiker kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The automatic logout needs a time of at least 1 minute.</source>
        <translation>Voor het automatisch afmelden is een tijd van minimaal 1 minuut nodig.</translation>
    </message>
    <message>
        <source>(The first %1 bytes of this day are not shown here; the whole trail is in %2)</source>
        <translation>(De eerste %1 bytes van deze dag worden hier niet getoond; het volledige spoor staat in %2)</translation>
    </message>
    <message>
        <source>The account cannot end at %1: that time has passed. It still ends at %2.</source>
        <translation>Het account kan niet eindigen op %1: dat tijdstip is voorbij. Het eindigt nog steeds op %2.</translation>
    </message>
    <message>
        <source>A user keeps at least one access level, so %1 stays ticked. Tick the level the user is to have first, then untick %1.</source>
        <translation>Een gebruiker houdt ten minste één toegangsniveau, dus %1 blijft aangevinkt. Vink eerst het niveau aan dat de gebruiker moet krijgen en vink daarna %1 uit.</translation>
    </message>
</context>
</TS>
