<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AccessRights</name>
    <message>
        <source>Nobody is logged in.</source>
        <translation>Nikt nie jest zalogowany.</translation>
    </message>
    <message>
        <source>Your access level does not allow opening or closing files.</source>
        <translation>Twój poziom dostępu nie pozwala na otwieranie ani zamykanie plików.</translation>
    </message>
    <message>
        <source>Your access level does not allow saving files.</source>
        <translation>Twój poziom dostępu nie pozwala na zapisywanie plików.</translation>
    </message>
    <message>
        <source>Your access level does not allow exporting files.</source>
        <translation>Twój poziom dostępu nie pozwala na eksportowanie plików.</translation>
    </message>
    <message>
        <source>Your access level does not allow configuring loggers.</source>
        <translation>Twój poziom dostępu nie pozwala na konfigurowanie rejestratorów.</translation>
    </message>
    <message>
        <source>This needs the administrator access level.</source>
        <translation>To wymaga poziomu dostępu administratora.</translation>
    </message>
</context>
<context>
    <name>AlarmOrder</name>
    <message>
        <source>the alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5)</source>
        <translation>poziomy alarmów dla %1 są w złej kolejności: %2 (%3) musi być powyżej %4 (%5)</translation>
    </message>
</context>
<context>
    <name>AuditTrail</name>
    <message>
        <source>The audit trail cannot be written: %1</source>
        <translation>Nie można zapisać ścieżki audytu: %1</translation>
    </message>
</context>
<context>
    <name>BackupFolderWait</name>
    <message>
        <source>Reading the backup folder...</source>
        <translation>Odczytywanie folderu kopii zapasowej...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Monaco&apos;; font-size:12pt;&quot;&gt;1.05.24 - 10/07/2017: Pierwsza wersja publiczna: pobieranie, wykres i tabela danych rejestratorów TakLcd&lt;br /&gt;1.05.27 - 10/21/2017: Eksport tekstu i CSV; separator i znak dziesiętny w preferencjach&lt;br /&gt;1.05.30 - 11/04/2017: Raport PDF danych z podsumowaniem, wykresem i statystykami&lt;br /&gt;1.05.33 - 11/18/2017: Rejestratory TakLcdMu: krzywa wilgotności i alarmy&lt;br /&gt;1.05.36 - 12/02/2017: Lista urządzeń z kilkoma rejestratorami naraz&lt;br /&gt;1.06.01 - 12/16/2017: Średnia temperatura kinetyczna w statystykach&lt;br /&gt;1.06.04 - 12/30/2017: Automatyczny zapis pobranego rejestratora&lt;br /&gt;1.06.07 - 01/13/2018: Karta konfiguracji: opcje startu i zatrzymania&lt;br /&gt;1.06.10 - 01/27/2018: Opóźnienia alarmów i sumy dla każdego poziomu&lt;br /&gt;1.06.13 - 02/10/2018: Motywy i kolory wykresu w preferencjach&lt;br /&gt;1.07.01 - 02/24/2018: Szybsze pobieranie rejestratorów z pełną pamięcią&lt;br /&gt;1.07.04 - 03/10/2018: Zegar rejestratora ustawiany w wybranej strefie czasowej&lt;br /&gt;1.07.07 - 03/24/2018: Podfoldery według daty, numeru seryjnego, nazwy lub opisu&lt;br /&gt;1.07.10 - 04/07/2018: Rejestratory oTub: dwa kanały temperatury&lt;br /&gt;1.07.13 - 04/21/2018: Ochrona hasłem rejestratorów i plików&lt;br /&gt;1.08.01 - 05/05/2018: Tabela statystyk obok wykresu&lt;br /&gt;1.08.04 - 05/19/2018: Statystyki powiększenia i znaczniki minimum/maksimum&lt;br /&gt;1.08.07 - 06/02/2018: Szablon PDF rejestratora zapisywany przy konfiguracji&lt;br /&gt;1.08.10 - 06/16/2018: Aktualizacja oprogramowania rejestratorów TakLcd&lt;br /&gt;1.08.13 - 06/30/2018: Aktualizacja oprogramowania zachowuje konfigurację rejestratora&lt;br /&gt;1.09.01 - 07/14/2018: Strony odczytów w raporcie PDF&lt;br /&gt;1.09.04 - 07/28/2018: Zakładki na wykresie i w raporcie&lt;br /&gt;1.09.07 - 08/11/2018: Wykres wielu rejestratorów synchronizowany według daty i godziny&lt;br /&gt;1.09.10 - 08/25/2018: Wykres wielu rejestratorów synchronizowany od pierwszego pomiaru&lt;br /&gt;1.09.13 - 09/08/2018: Sprawdzanie aktualizacji przy starcie, z możliwością wyłączenia&lt;br /&gt;1.10.01 - 09/22/2018: Chińskie i japońskie etykiety w raporcie PDF&lt;br /&gt;1.10.04 - 10/06/2018: Tłumaczenia duńskie, niemieckie, francuskie i niderlandzkie&lt;br /&gt;1.10.07 - 10/20/2018: Tłumaczenia włoskie, polskie, portugalskie i hiszpańskie&lt;br /&gt;1.10.10 - 11/03/2018: Tłumaczenie wietnamskie&lt;br /&gt;1.11.01 - 11/17/2018: Rejestratory TakMu: temperatura i wilgotność&lt;br /&gt;1.11.04 - 12/01/2018: Opcje menu LCD rejestratorów TakLcdMu&lt;br /&gt;1.11.07 - 12/15/2018: Przyciski szablonów dla powtarzanych konfiguracji&lt;br /&gt;1.11.10 - 12/29/2018: Administracja szablonami chroniona własnym hasłem&lt;br /&gt;1.12.01 - 01/12/2019: Współczynniki kalibracji pobierane dla rejestratorów oTub&lt;br /&gt;1.12.04 - 01/27/2019: Łącze do świadectwa wzorcowania w raporcie PDF&lt;br /&gt;1.12.07 - 02/10/2019: Ponowna ocena alarmów w wybranym przedziale&lt;br /&gt;1.12.10 - 02/24/2019: Tekst dodawany do wykresu zapisanego pliku&lt;br /&gt;1.13.01 - 03/10/2019: Obraz JPG wykresu zapisywany wraz z innymi plikami&lt;br /&gt;1.13.04 - 03/24/2019: Kopiowanie wykresu do schowka&lt;br /&gt;1.13.07 - 04/07/2019: Opóźnienie przycisku startu rejestratorów TakLcdMu&lt;br /&gt;1.13.10 - 04/21/2019: Liczniki podróży na karcie konfiguracji&lt;br /&gt;1.14.01 - 05/05/2019: Poziom baterii podłączonych rejestratorów&lt;br /&gt;1.14.04 - 05/19/2019: Legendę można przesuwać na wykresie&lt;br /&gt;1.14.07 - 06/02/2019: Deklaracja dokładności dla produkcji&lt;br /&gt;1.14.10 - 06/16/2019: Dziennik produkcji na każdy rok&lt;br /&gt;1.15.01 - 06/30/2019: Administracja użytkownikami z poziomami dostępu&lt;br /&gt;1.15.04 - 07/14/2019: Dzienna ścieżka audytu działań użytkowników&lt;br /&gt;1.15.07 - 07/28/2019: Automatyczne wylogowanie po ustalonym czasie&lt;br /&gt;1.15.10 - 08/11/2019: Kopia zapasowa i przywracanie plików użytkowników&lt;br /&gt;1.16.01 - 08/25/2019: Zasady haseł i wymuszona zmiana hasła&lt;br /&gt;1.16.04 - 09/08/2019: Szybsze rysowanie długich zapisów&lt;br /&gt;1.16.07 - 09/22/2019: Kolory tabeli danych dla wartości alarmowych&lt;br /&gt;1.16.10 - 10/06/2019: Stopnie Fahrenheita na wykresie, w tabelach i raportach&lt;br /&gt;1.17.01 - 10/20/2019: Strefy czasowe z połową i kwadransem godziny&lt;br /&gt;1.17.04 - 11/03/2019: Otwieranie PDF po zapisie na życzenie&lt;br /&gt;1.17.07 - 11/17/2019: Lepsze wykrywanie woluminów rejestratorów&lt;br /&gt;1.17.10 - 12/01/2019: Aktualizacja daty kalibracji z serwera świadectw&lt;br /&gt;1.18.01 - 12/15/2019: Raport protokołu obróbki cieplnej&lt;br /&gt;1.18.04 - 12/29/2019: Raport jakości dla partii produkcyjnych&lt;br /&gt;1.18.07 - 01/12/2020: Pliki oprogramowania w formacie Intel HEX lub obrazu&lt;br /&gt;1.18.10 - 01/26/2020: Aktualizacja oprogramowania rejestratorów TakLcdMu i TakMu&lt;br /&gt;1.19.01 - 02/09/2020: Aktualizacja oprogramowania rejestratorów oTub&lt;br /&gt;1.19.04 - 02/23/2020: PDF rejestratora z wykresem wilgotności&lt;br /&gt;1.19.07 - 03/08/2020: Wypełnione pasma alarmowe na wykresie&lt;br /&gt;1.19.10 - 03/22/2020: Zakresy wykresu raportu przejmowane z wykresu&lt;br /&gt;1.20.01 - 04/05/2020: Zakres wykresu wilgotności w raporcie&lt;br /&gt;1.20.04 - 04/19/2020: Poprawki eksportu CSV kilku rejestratorów&lt;br /&gt;1.20.07 - 05/03/2020: Poprawki ponownej oceny alarmów wilgotności&lt;br /&gt;1.20.10 - 05/18/2020: Wersja serwisowa: poprawki stabilności i tłumaczeń&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nazwa firmy</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nazwa aplikacji</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Made for the people who keep goods cold, by the Talverin team.</source>
        <translation>Stworzone przez zespół Talverin dla tych, którzy utrzymują towary w chłodzie.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server&apos;s reply was larger than %1 KB and was dropped.</source>
        <translation>Odpowiedź serwera przekroczyła %1 KB i została odrzucona.</translation>
    </message>
    <message>
        <source>The server&apos;s reply did not arrive in time and was dropped.</source>
        <translation>Odpowiedź serwera nie nadeszła na czas i została odrzucona.</translation>
    </message>
    <message>
        <source>The server&apos;s reply came in a form that cannot be read and was dropped.</source>
        <translation>Odpowiedź serwera nadeszła w postaci, której nie można odczytać, i została odrzucona.</translation>
    </message>
    <message>
        <source>The server&apos;s reply broke off before its end and was dropped.</source>
        <translation>Odpowiedź serwera urwała się przed końcem i została odrzucona.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was no HTTP reply and was dropped.</source>
        <translation>Odpowiedź serwera nie była odpowiedzią HTTP i została odrzucona.</translation>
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
        <translation>Nie można odczytać ustawień, obowiązują ustawienia domyślne; uszkodzony plik to %1.</translation>
    </message>
    <message>
        <source>Unreadable values were dropped from the settings store: %1.</source>
        <translation>Usunięto nieczytelne wartości z ustawień: %1.</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside: the default preferences apply, and changes to them are not kept while it stays there.</source>
        <translation>Nie można odczytać ani odłożyć na bok pliku ustawień %1: obowiązują ustawienia domyślne, a ich zmiany nie są zapisywane, dopóki on tam pozostaje.</translation>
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
        <translation>Typ rejestratora:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Aktualna wersja firmware:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nowy plik firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nowa wersja firmware:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Aktualizacja firmware... %1 %2</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>%1 (*.hex *.vxf)</source>
        <translation>%1 (*.hex *.vxf)</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Oczekiwanie na ponowne uruchomienie rejestratora...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>Rejestrator nie odpowiedział w ciągu %1 s.</translation>
    </message>
    <message>
        <source>Its configuration is kept in %1.</source>
        <translation>Jego konfiguracja jest zachowana w %1.</translation>
    </message>
    <message>
        <source>No logger is connected.</source>
        <translation>Nie podłączono rejestratora.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a firmware image for this logger.</source>
        <translation>Plik firmware %1 nie jest obrazem firmware dla tego rejestratora.</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be written.</source>
        <translation>Nie można zapisać kopii zapasowej konfiguracji %1.</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Ponowne uruchamianie rejestratora</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Przygotowanie aktualizacji firmware</translation>
    </message>
    <message>
        <source>The upgrade request cannot be written to the logger.</source>
        <translation>Nie można zapisać żądania aktualizacji w rejestratorze.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Nie można odczytać pliku firmware %1.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a valid Intel HEX file.</source>
        <translation>Plik firmware %1 nie jest prawidłowym plikiem Intel HEX.</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged: its checksum does not match.</source>
        <translation>Plik firmware %1 jest uszkodzony: jego suma kontrolna się nie zgadza.</translation>
    </message>
    <message>
        <source>The firmware file %1 has the wrong size for a firmware image.</source>
        <translation>Plik firmware %1 ma nieprawidłowy rozmiar dla obrazu firmware.</translation>
    </message>
    <message>
        <source>The firmware file %1 is for another logger model.</source>
        <translation>Plik firmware %1 jest przeznaczony dla innego modelu rejestratora.</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no firmware version for this logger model.</source>
        <translation>Plik firmware %1 nie zawiera wersji firmware dla tego modelu rejestratora.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Przesyłanie firmware...</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger.</source>
        <translation>Nie można zapisać firmware w rejestratorze.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Ponowna konfiguracja rejestratora...</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be read; it is kept.</source>
        <translation>Nie można odczytać kopii zapasowej konfiguracji %1; kopia zostaje zachowana.</translation>
    </message>
    <message>
        <source>The configuration cannot be written back to the logger. It is kept in %1.</source>
        <translation>Nie można ponownie zapisać konfiguracji w rejestratorze. Jest ona zachowana w %1.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Aktualizacja zakończona...</translation>
    </message>
    <message>
        <source>The firmware file %1 is neither an Intel HEX file (.hex) nor a firmware image (.vxf).</source>
        <translation>Plik firmware %1 nie jest ani plikiem Intel HEX (.hex), ani obrazem firmware (.vxf).</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Plik firmware %1 jest pusty.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: this dialog upgrades no other logger. Open it again for the logger to upgrade.</source>
        <translation>%1 został odłączony lub zamknięty: to okno nie aktualizuje żadnego innego rejestratora. Otwórz je ponownie dla rejestratora, który ma zostać zaktualizowany.</translation>
    </message>
    <message>
        <source>%1 on %2 is another unit with the same serial number: nothing is written to it.</source>
        <translation>%1 na %2 to inne urządzenie o tym samym numerze seryjnym: nic nie zostanie w nim zapisane.</translation>
    </message>
    <message>
        <source>The logger read from %1 is not %2 back from its restart: nothing was written to it. The configuration of %2 is kept in %3.</source>
        <translation>Rejestrator odczytany z %1 nie jest rejestratorem %2 po ponownym uruchomieniu: nic nie zostało w nim zapisane. Konfiguracja %2 jest zachowana w %3.</translation>
    </message>
    <message>
        <source>The upgrade request could not be taken back from %1.</source>
        <translation>Nie udało się wycofać żądania aktualizacji z %1.</translation>
    </message>
    <message>
        <source>The upgrade request was taken back from %1.</source>
        <translation>Żądanie aktualizacji zostało wycofane z %1.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: every name for it in %1 is taken.</source>
        <translation>Nie można zapisać kopii zapasowej konfiguracji: wszystkie nazwy dla niej w %1 są zajęte.</translation>
    </message>
    <message>
        <source>The configuration backup %1 was changed or removed during the upgrade: the configuration written back is the one backed up, and the file was left as it is.</source>
        <translation>Kopia zapasowa konfiguracji %1 została zmieniona lub usunięta podczas aktualizacji: zapisana z powrotem konfiguracja to ta z kopii zapasowej, a plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>The data file of %1 cannot be read: nothing was written to it.</source>
        <translation>Nie można odczytać pliku danych %1: nic nie zostało w nim zapisane.</translation>
    </message>
    <message>
        <source>%1 was disconnected before its configuration was written back. The configuration is kept in %2.</source>
        <translation>%1 został odłączony przed ponownym zapisaniem jego konfiguracji. Konfiguracja jest zachowana w %2.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: %1</source>
        <translation>Nie można zapisać kopii zapasowej konfiguracji: %1</translation>
    </message>
    <message>
        <source>The upgrade of %1 did not start: %2.</source>
        <translation>Aktualizacja %1 nie została rozpoczęta: %2.</translation>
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
        <translation>Bieżąca wartość</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Liczba pomiarów</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / godzina</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Uruchom / Zatrzymaj</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opcje LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Pokaż alarmy</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Naprzemiennie temp./wilg.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Wilg. duża / temp. mała</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Automatic save failed: </source>
        <translation>Automatyczny zapis nie powiódł się: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Zaktualizowano opis certyfikatu kalibracji:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Zaktualizowano daty certyfikatu kalibracji:</translation>
    </message>
    <message>
        <source>An interrupted write had left the files of the logger volume %1 incomplete: they were made whole again.</source>
        <translation>Przerwany zapis pozostawił niekompletne pliki na woluminie rejestratora %1: zostały ponownie uzupełnione.</translation>
    </message>
    <message>
        <source>The recording is empty and was not saved: %1 exists already.</source>
        <translation>Zapis jest pusty i nie został zachowany: %1 już istnieje.</translation>
    </message>
    <message>
        <source>The saved files %1 were kept; this download was saved as %2.</source>
        <translation>Zapisane pliki %1 zostały zachowane; to pobranie zapisano jako %2.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 came after its request was given up and was dropped.</source>
        <translation>Odpowiedź serwera %1 nadeszła po rezygnacji z żądania i została odrzucona.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 came after its request was given up and was dropped.</source>
        <translation>Odpowiedź serwera %1 dla rejestratora %2 nadeszła po rezygnacji z żądania i została odrzucona.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be read.</source>
        <translation>Nie udało się odczytać pliku kalibracji rejestratora %1.</translation>
    </message>
    <message>
        <source>The calibration file for %1 names no valid sensor id.</source>
        <translation>Plik kalibracji rejestratora %1 nie zawiera prawidłowego ID czujnika.</translation>
    </message>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>BŁĄD kalibracji rejestratora %1: %2 punktów, rejestrator mieści najwyżej %3.</translation>
    </message>
    <message>
        <source>The calibration dates of %1 from the server cannot be read.</source>
        <translation>Nie można odczytać dat kalibracji rejestratora %1 z serwera.</translation>
    </message>
    <message>
        <source>Reply %1: %2</source>
        <translation>Odpowiedź %1: %2</translation>
    </message>
    <message>
        <source>Logger %1, reply %2: %3</source>
        <translation>Rejestrator %1, odpowiedź %2: %3</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for %2 is no calibration file (plain text starting with [Settings]) and was dropped.</source>
        <translation>Odpowiedź serwera %1 dla %2 nie jest plikiem kalibracji (zwykły tekst zaczynający się od [Settings]) i została odrzucona.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: it was asked for before that logger was read afresh, and the unit read since gets nothing of it.</source>
        <translation>Odpowiedź serwera %1 dla rejestratora %2 została odrzucona: zażądano jej, zanim ten rejestrator został ponownie odczytany, a urządzenie odczytane od tamtej pory nic z niej nie otrzymuje.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was disconnected or closed.</source>
        <translation>Odpowiedź serwera %1 dla rejestratora %2 została odrzucona: ten rejestrator został odłączony lub zamknięty.</translation>
    </message>
    <message>
        <source>The file %1 held no key proving this program&apos;s interrupted writes its own; it was moved aside as %2, and a new key is kept in its place.</source>
        <translation>Plik %1 nie zawierał klucza potwierdzającego, że przerwane zapisy pochodzą od programu; odłożono go na bok jako %2, a na jego miejscu przechowywany jest nowy klucz.</translation>
    </message>
    <message>
        <source>The key proving this program&apos;s interrupted writes its own cannot be kept in %1. It is held until the program ends: a write cut short from now on is not proven this program&apos;s own after a restart.</source>
        <translation>Klucza potwierdzającego, że przerwane zapisy pochodzą od programu, nie można przechować w %1. Jest on przechowywany do zakończenia programu: zapisu przerwanego od teraz nie będzie można po ponownym uruchomieniu potwierdzić jako zapisu programu.</translation>
    </message>
    <message>
        <source>The logger on %1 was not read: its data file %2 cannot be read.</source>
        <translation>Rejestrator na %1 nie został odczytany: nie można odczytać jego pliku danych %2.</translation>
    </message>
    <message>
        <source>The settings store does not say whether user administration is on: it was damaged or missing. As the user folder holds users, user administration stays on and the login comes first. This was written to the audit trail.</source>
        <translation>Magazyn ustawień nie określa, czy zarządzanie użytkownikami jest włączone: był uszkodzony lub go brakowało. Ponieważ folder użytkowników zawiera użytkowników, zarządzanie użytkownikami pozostaje włączone, a najpierw następuje logowanie. Zapisano to w dzienniku audytu.</translation>
    </message>
    <message>
        <source>The time zone the computer names (TZ=%1) is not one known here: the loggers&apos; clocks are set in the time zone %2.</source>
        <translation>Strefa czasowa podana przez komputer (TZ=%1) nie jest tu znana: zegary rejestratorów są ustawiane w strefie czasowej %2.</translation>
    </message>
    <message>
        <source>The computer names no time zone known here: the loggers&apos; clocks are set in the time zone %1.</source>
        <translation>Komputer nie podaje żadnej znanej tu strefy czasowej: zegary rejestratorów są ustawiane w strefie czasowej %1.</translation>
    </message>
    <message>
        <source>Choose the lab&apos;s zone in File &gt; Preferences..., General tab, &quot;Time Zone:&quot;.</source>
        <translation>Wybierz strefę czasową laboratorium w Plik &gt; Preferencje..., karta Ogólne, „Strefa czasowa:”.</translation>
    </message>
    <message>
        <source>The logger on %1 waits until %2 on %3 is disconnected: one logger of a family is read at a time.</source>
        <translation>Rejestrator na %1 czeka, aż %2 na %3 zostanie odłączony: z jednej rodziny odczytywany jest naraz tylko jeden rejestrator.</translation>
    </message>
    <message>
        <source>The download was saved as %1.</source>
        <translation>Pobranie zapisano jako %1.</translation>
    </message>
    <message>
        <source>The update check failed: the server&apos;s version text %1 names no version.</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się: tekst wersji %1 na serwerze nie podaje wersji.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be updated: %2.</source>
        <translation>Nie udało się zaktualizować certyfikatu kalibracji rejestratora %1: %2.</translation>
    </message>
    <message>
        <source>The update check at the server %1 failed: %2.</source>
        <translation>Sprawdzanie aktualizacji na serwerze %1 nie powiodło się: %2.</translation>
    </message>
    <message>
        <source>The calibration coefficients for %1 could not be downloaded: %2.</source>
        <translation>Nie udało się pobrać współczynników kalibracji rejestratora %1: %2.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be downloaded: %2.</source>
        <translation>Nie udało się pobrać certyfikatu kalibracji rejestratora %1: %2.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be downloaded: %2.</source>
        <translation>Nie udało się pobrać pliku kalibracji rejestratora %1: %2.</translation>
    </message>
    <message>
        <source>Calibration file not found on the server: %1 (%2).</source>
        <translation>Nie znaleziono pliku kalibracji na serwerze: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 lies on the logger volume %2: a logger&apos;s files are its own, and no file is saved or exported onto its volume.</source>
        <translation>%1 znajduje się na woluminie rejestratora %2: pliki rejestratora należą do niego i żaden plik nie jest zapisywany ani eksportowany na jego wolumin.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was renamed %3 since it was asked for, and gets nothing of it.</source>
        <translation>Odpowiedź serwera %1 dla rejestratora %2 została odrzucona: od czasu żądania nazwę tego rejestratora zmieniono na %3, więc nic z niej nie otrzymuje.</translation>
    </message>
    <message>
        <source>%1 This download was saved beside it as %2.</source>
        <translation>%1 To pobranie zapisano obok jako %2.</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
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
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Bez hasła</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Wprowadź nowe hasło</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Wprowadź ponownie nowe hasło</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maksymalna długość hasła: 16 znaków</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Ten rejestrator / plik jest chroniony hasłem.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Logger %1 (%2)</source>
        <translation>Rejestrator %1 (%2)</translation>
    </message>
    <message>
        <source>This password is not the right one.</source>
        <translation>To hasło nie jest prawidłowe.</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Total Records:</source>
        <translation>Liczba pomiarów:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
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
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer przejazdu:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe przejazdy:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maksymalna wilgotność:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maksymalna temperatura:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Minimalna wilgotność:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimalna temperatura:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Średnia wilgotność:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Średnia temperatura:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Śr. temp. kinetyczna:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne znaczniki:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas trwania przejazdu:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Czas w normie:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Czas rozpoczęcia:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomiony przez:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymany przez:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użycie pamięci:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Podsumowanie / statystyki</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzony:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nr seryjny czujnika:</translation>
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
        <translation>Czas/data (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Pomiary</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Wilgotność %R.H.</translation>
    </message>
    <message>
        <source>The logger PDF could not be drawn.</source>
        <translation>Nie udało się narysować PDF rejestratora.</translation>
    </message>
    <message>
        <source>The logger PDF could not be written to %1.</source>
        <translation>Nie udało się zapisać PDF rejestratora w %1.</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmy (czas powyżej / poniżej progów alarmowych)</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Stan alarmów/statystyki</translation>
    </message>
    <message>
        <source>No logger PDF for this logger.</source>
        <translation>Brak PDF rejestratora dla tego rejestratora.</translation>
    </message>
    <message>
        <source>Vorix Virus Heat Treat Protocol    File Created:</source>
        <translation>Vorix protokół termicznej inaktywacji wirusów    Plik utworzony:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Raport jakości                 Plik utworzony:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>czas letni</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Oczekiwanie na start</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestruje</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer startu</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Słaba bateria</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Pamięć pełna</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Osiągnięto #pomiarów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer stopu</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Wiele</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametr nieustawiony</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ urządzenia:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Jedn. temp.:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Zakres temp.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Zakres wilg.:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interwał pomiaru:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Opóźnienie startu:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Czas startu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Czas stopu:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Wersja oprogramowania:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Wilg.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Łącznie</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Poza normą</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nieustawiony</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Termin kalibracji:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Plik utworzony przez:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data kalibracji:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Ten rejestrator TakLcd o dokładności +/-0.3°C w zakresie od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczości 0.01°C (°F) został skalibrowany w komorze kalibracyjnej firmy Vorix.</translation>
    </message>
    <message>
        <source>This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Ten rejestrator TakLcd ma dokładność +/-0.3°C w zakresie od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczość 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Ten rejestrator TakMu o dokładności +/-0.3°C w zakresie od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczości 0.01°C (°F) został skalibrowany w komorze kalibracyjnej firmy Vorix.</translation>
    </message>
    <message>
        <source>This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Ten rejestrator TakMu ma dokładność +/-0.3°C w zakresie od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczość 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specyfikacja &amp; konfiguracja</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Podsumowanie / statystyki    Plik utworzony:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Użyte wyposażenie wzorcowe zapewnia spójność pomiarową z National Institute of Standards and Technology. Urządzenie:</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Wielokrotny temp. wewn.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Wielokrotny temp./wilg.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Wielokrotny temp. zewn.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Jednorazowy temp. wewn.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Wielokrotny temp./wilg. wewn.</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Wielokrotny smart logger</translation>
    </message>
    <message>
        <source>This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C (°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber.</source>
        <translation>Ten rejestrator uJar o dokładności +/-0.5°C w zakresie od -40°C do -10°C, +/-0.3°C w zakresie od -10°C do 80°C (+/-0.9°F od -40°F do 14°F, +/-0.6°F od 14°F do 176°F) i rozdzielczości 0.01°C (°F) został skalibrowany pod kątem temperatury w komorze kalibracyjnej Talverin Recorders.</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been tested in the environmental chamber of Vorix.</source>
        <translation>Ten rejestrator TakLcd o dokładności +/-0.3°C w zakresie od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczości 0.01°C (°F) został przetestowany w komorze klimatycznej firmy Vorix.</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Od startu</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Skonfigurowane przez:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Skonfigurowano:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Ten rejestrator TakLcd o dokładności +/-0.3°C w zakresie od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczości 0.01°C (°F).</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>%1: no font of this computer prints these letters; the PDF shows &quot;%2&quot; for each.</source>
        <translation>%1: żadna czcionka tego komputera nie drukuje tych liter; PDF pokazuje &quot;%2&quot; w miejsce każdej z nich.</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Production stopped: the user has no right to configure loggers.</source>
        <translation>Produkcja zatrzymana: użytkownik nie ma prawa do konfigurowania rejestratorów.</translation>
    </message>
    <message>
        <source>Production stopped: the user logged out.</source>
        <translation>Produkcja zatrzymana: użytkownik się wylogował.</translation>
    </message>
    <message>
        <source>Production stopped: the user was logged out automatically.</source>
        <translation>Produkcja zatrzymana: użytkownik został automatycznie wylogowany.</translation>
    </message>
    <message>
        <source>Production log: ERROR, %1 was not configured. %2</source>
        <translation>Dziennik produkcji: BŁĄD, rejestrator %1 nie został skonfigurowany. %2</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Oczekiwanie na numer seryjny z kodu kreskowego #</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Zatrzymywanie %1...</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Zapis VXL</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Zapis %1</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Zapis PDF rejestratora</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapis PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Zapis JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Odczyt czujnika</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Ten rejestrator nie jest skonfigurowany !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>BŁĄD temperatury = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>BŁĄD wilgotności = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Data i godzina rejestratora=%1
są błędne: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Sprawdzanie wersji</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1 Logger=%2</source>
        <translation>Niewłaściwy typ rejestratora. Szablon=%1 Rejestrator=%2</translation>
    </message>
    <message>
        <source>Load Template: %1</source>
        <translation>Wczytywanie szablonu: %1</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Pobieranie ustawień korekty kalibracji z serwera</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>BŁĄD: nie znaleziono pliku kalibracji...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Pobieranie dat kalibracji</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Konfigurowanie rejestratora</translation>
    </message>
    <message>
        <source>Reset the Logger</source>
        <translation>Resetowanie rejestratora</translation>
    </message>
    <message>
        <source>Reset Logger...</source>
        <translation>Resetowanie rejestratora...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Oczekiwanie na ponowne uruchomienie rejestratora...</translation>
    </message>
    <message>
        <source>Start Double Check...</source>
        <translation>Rozpoczynanie podwójnej kontroli...</translation>
    </message>
    <message>
        <source>Double Check (PDF) ERROR</source>
        <translation>BŁĄD podwójnej kontroli (PDF)</translation>
    </message>
    <message>
        <source>Double Check (VXL) ERROR</source>
        <translation>BŁĄD podwójnej kontroli (VXL)</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Wyłączanie rejestratora</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>BŁĄD...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Gotowe...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Wersja oprogramowania: BŁĄD </translation>
    </message>
    <message>
        <source> OFF </source>
        <translation> WYŁ. </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Podwójna kontrola: OK</translation>
    </message>
    <message>
        <source> Serial Number ERROR: no serial number is left for this month.</source>
        <translation> BŁĄD numeru seryjnego: w tym miesiącu nie pozostał żaden wolny numer seryjny.</translation>
    </message>
    <message>
        <source>ERROR... </source>
        <translation>BŁĄD... </translation>
    </message>
    <message>
        <source>The production folder %1 does not exist.</source>
        <translation>Folder produkcji %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The production folder %1 is not a folder.</source>
        <translation>Folder produkcji %1 nie jest folderem.</translation>
    </message>
    <message>
        <source>The production log %1 cannot be written.</source>
        <translation>Nie można zapisać dziennika produkcji %1.</translation>
    </message>
    <message>
        <source>No logger will be configured: %1</source>
        <translation>Żaden rejestrator nie zostanie skonfigurowany: %1</translation>
    </message>
    <message>
        <source>Production stopped</source>
        <translation>Produkcja zatrzymana</translation>
    </message>
    <message>
        <source>Logger removed at %1</source>
        <translation>Rejestrator odłączony na etapie %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynny</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial</source>
        <translation>Oczekiwanie na numer seryjny z kodu kreskowego</translation>
    </message>
    <message>
        <source>Logger Serial</source>
        <translation>Numer seryjny rejestratora</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Zatrzymanie rejestratora</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Zapis TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapis CSV</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Sprawdzanie czasu</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Zmiana nazwy VXL</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Wczytywanie szablonu</translation>
    </message>
    <message>
        <source>Get Calibration</source>
        <translation>Pobieranie kalibracji</translation>
    </message>
    <message>
        <source>Reset Logger</source>
        <translation>Resetowanie rejestratora</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Podwójna kontrola</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Sprawdzanie historii</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Production log: ERROR, the row of %1 was not written.</source>
        <translation>Dziennik produkcji: BŁĄD, wiersz rejestratora %1 nie został zapisany.</translation>
    </message>
    <message>
        <source>No production folder is set (prodPath in the settings).</source>
        <translation>Nie ustawiono folderu produkcji (prodPath w ustawieniach).</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time cannot be read: its PDF gives no creation time.</source>
        <translation>Nie można odczytać daty i godziny rejestratora: jego plik PDF nie podaje czasu utworzenia.</translation>
    </message>
    <message>
        <source>Production of %1 ended: %2</source>
        <translation>Produkcja %1 zakończona: %2</translation>
    </message>
    <message>
        <source>Production stopped: the Template tab was left.</source>
        <translation>Produkcja zatrzymana: opuszczono kartę „Szablon”.</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>przekroczony czas</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF gives no creation time</source>
        <translation>plik PDF rejestratora nie podaje czasu utworzenia</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>brak numeru seryjnego</translation>
    </message>
    <message>
        <source>not set into the logger</source>
        <translation>nie zapisano w rejestratorze</translation>
    </message>
    <message>
        <source>not run for the device name %1</source>
        <translation>nie wykonano dla nazwy urządzenia %1</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>nie znaleziono: %1</translation>
    </message>
    <message>
        <source>the logger was renamed %1 since it was asked for; its reply is dropped</source>
        <translation>od czasu żądania nazwę rejestratora zmieniono na %1; jego odpowiedź zostaje odrzucona</translation>
    </message>
    <message>
        <source>request given up</source>
        <translation>zrezygnowano z żądania</translation>
    </message>
    <message>
        <source>no restart in time</source>
        <translation>brak ponownego uruchomienia na czas</translation>
    </message>
    <message>
        <source>window refresh time-out</source>
        <translation>przekroczony czas odświeżania okna</translation>
    </message>
    <message>
        <source>%1: ERROR</source>
        <translation>%1: BŁĄD</translation>
    </message>
    <message>
        <source>%1 (formerly %2)</source>
        <translation>%1 (wcześniej %2)</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Folder główny</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Utwórz podfolder według:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - większość lokalizacji&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Aktualny czas we wskazanej lokalizacji:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Jednostka temperatury:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separator CSV Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Separator dziesiętny Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia aktywacji MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Opóźnienie przycisku start (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Autom. aktualizacja wyłączona</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Moduł przycisków szablonu</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Moduł aktualizacji kalibracji</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Moduł aktualizacji dat kalibracji</translation>
    </message>
    <message>
        <source>Unlock user maintenance mode</source>
        <translation>Odblokuj tryb serwisowy użytkownika</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR part 11</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Po wykryciu rejestratora</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Przełącz kartę</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Dodaj datę i godzinę do nazwy pliku.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Zapisz VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Zapisz TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapisz CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Otwórz PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Zapisz JPG</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Kolor / grubość / motywy</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Krzywa</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Krzywa #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarm bardzo wysoki</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarm wysoki</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarm niski</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarm bardzo niski</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Dopasuj powiększenie do ekranu</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Pokaż statystyki</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Pokaż tabelę statystyk</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Pokaż legendy</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numer seryjny (multi-link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Styl: linie</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Styl: wypełniony</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opcje danych:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Dodaj specyfikację</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Dodaj alarmy</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Dodaj statystyki</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Dodaj dane</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Bez kolorów</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Kolorowy tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Kolorowe tło</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Synchr. multi-link według daty i godziny</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Synchr. multi-link od pierwszego pomiaru</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF kolor / grubość</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Zakresy X &amp;&amp; Y w PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura wewnętrzna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Zakres ręczny</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Pobierz zakres z wykresu</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X początek</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd.MM.yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X koniec</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y maks. (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y min. (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y maks. (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min. (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opcje PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Dodaj dane do PDF generowanego przez tę aplikację</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Otwórz PDF po utworzeniu</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Tryb surowych danych</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Wewn. T=skorygowana / Zewn. T=surowa</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Wymuś LCD WŁ.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adres serwera CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Nazwa użytkownika FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Hasło FTP CalCert</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Aktualny czas we wskazanej lokalizacji: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Uruchom ponownie aplikację.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Folder główny</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Folder kalibracji</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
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
        <translation>Spacja</translation>
    </message>
    <message>
        <source>The graph does not show %1: no range was taken from it.</source>
        <translation>Wykres nie pokazuje %1: nie pobrano z niego żadnego zakresu.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: its report ranges were left as they were.</source>
        <translation>%1 został odłączony lub zamknięty: jego zakresy raportu pozostały bez zmian.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Internal T.</source>
        <translation>Wewn. T.</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>Zewn. T.</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Wewn. R.H.%</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Od startu</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarm bardzo wysoki:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Bardzo wysoki, opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Bardzo wysoki, opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Bardzo wysoki, poza specyfikacją:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarm wysoki:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Wysoki, opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Wysoki, opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Wysoki, poza specyfikacją:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarm niski:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Niski, opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Niski, opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Niski, poza specyfikacją:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarm bardzo niski:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Bardzo niski, opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Bardzo niski, opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Bardzo niski, poza specyfikacją:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nieustawiony</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmy (czas powyżej / poniżej progów alarmowych)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametr nieustawiony</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer przejazdu:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe przejazdy:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Wiele:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Jedn. temp.:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Jedn. wilg.:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Zakres temp.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Zakres wilg.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Liczba pomiarów:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interwał pomiaru:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Opóźnienie startu:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Czas startu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Czas stopu:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Czas rejestracji:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Następna kalibracja:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specyfikacja &amp; konfiguracja</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maksymalna temperatura:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimalna temperatura:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Średnia temperatura:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Średnia temperatura kinetyczna:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer startu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Słaba bateria</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Pamięć pełna</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Osiągnięto #pomiarów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer stopu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Oczekiwanie na start</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestruje</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne znaczniki:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomiony przez:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymany przez:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas trwania przejazdu:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Czas w granicach specyfikacji:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Czas rozpoczęcia:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użycie pamięci:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Odczytano:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nr seryjny czujnika:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data kalibracji:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Licznik czasu pracy:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Podsumowanie / statystyki</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>czas letni</translation>
    </message>
</context>
<context>
    <name>CTakLcd</name>
    <message>
        <source>New file...</source>
        <translation>Nowy plik...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzony:</translation>
    </message>
</context>
<context>
    <name>CTakLcdMu</name>
    <message>
        <source>New file...</source>
        <translation>Nowy plik...</translation>
    </message>
</context>
<context>
    <name>CTakMu</name>
    <message>
        <source>New file...</source>
        <translation>Nowy plik...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzony:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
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
        <translation>Obraz:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Szablon:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Szablon nr %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Hasło musi mieć co najmniej 6 znaków, w tym co najmniej 1 cyfrę i 1 wielką literę.</translation>
    </message>
    <message>
        <source>%1 is too large for a backup of the user folder.</source>
        <translation>%1 jest zbyt duży jak na kopię zapasową folderu użytkowników.</translation>
    </message>
    <message>
        <source>The manifest (%1) is damaged.</source>
        <translation>Manifest (%1) jest uszkodzony.</translation>
    </message>
    <message>
        <source>%1 is not listed in the manifest.</source>
        <translation>%1 nie figuruje w manifeście.</translation>
    </message>
    <message>
        <source>%1 differs from the copy the manifest lists: it was changed after the backup.</source>
        <translation>%1 różni się od kopii podanej w manifeście: został zmieniony po wykonaniu kopii zapasowej.</translation>
    </message>
    <message>
        <source>%1 is listed in the manifest but missing.</source>
        <translation>%1 figuruje w manifeście, ale go brakuje.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is missing or cannot be read.</source>
        <translation>Brak pliku sumy kontrolnej (%1) lub nie można go odczytać.</translation>
    </message>
    <message>
        <source>The files do not add up to the checksum in %1.</source>
        <translation>Pliki nie zgadzają się z sumą kontrolną w %1.</translation>
    </message>
    <message>
        <source>The backup holds no user file (%1).</source>
        <translation>Kopia zapasowa nie zawiera pliku użytkowników (%1).</translation>
    </message>
    <message>
        <source>The backup has no manifest (%1).</source>
        <translation>Kopia zapasowa nie ma manifestu (%1).</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) cannot be read.</source>
        <translation>Nie można odczytać pliku użytkowników tej kopii zapasowej (%1).</translation>
    </message>
    <message>
        <source>The files of the backup cannot be written into %1 (is the disk full?). The user folder keeps its earlier files: make room on the disk, then restore again.</source>
        <translation>Nie można zapisać plików kopii zapasowej w %1 (czy dysk jest pełny?). Folder użytkowników zachowuje wcześniejsze pliki: zwolnij miejsce na dysku, a następnie przywróć ponownie.</translation>
    </message>
    <message>
        <source>The user file cannot be written: %1
It keeps its earlier content; the last change to the users is not saved.</source>
        <translation>Nie można zapisać pliku użytkowników: %1
Zachowuje on wcześniejszą zawartość; ostatnia zmiana użytkowników nie została zapisana.</translation>
    </message>
    <message>
        <source>Securing the stored passwords of the users...</source>
        <translation>Zabezpieczanie zapisanych haseł użytkowników...</translation>
    </message>
    <message>
        <source>A backup cannot replace it: move it out of the folder, or choose another folder.</source>
        <translation>Kopia zapasowa nie może go zastąpić: przenieś go poza folder albo wybierz inny folder.</translation>
    </message>
    <message>
        <source>%1 is marked read-only and is never replaced: make it writable, or move it out of the folder.</source>
        <translation>%1 jest tylko do odczytu i nigdy nie jest zastępowany: zezwól na zapis lub przenieś go poza folder.</translation>
    </message>
    <message>
        <source>%1 would stay beside the new backup, and Restore would then refuse the folder: move it out of the folder, or back up into an empty folder.</source>
        <translation>%1 zostałby obok nowej kopii zapasowej, a przywracanie odrzuciłoby wtedy folder: przenieś go poza folder albo wykonaj kopię do pustego folderu.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is damaged.</source>
        <translation>Plik sumy kontrolnej (%1) jest uszkodzony.</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) holds no administrator who can log in.</source>
        <translation>Plik użytkowników tej kopii zapasowej (%1) nie zawiera żadnego administratora, który może się zalogować.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Administracja użytkownikami: nowe hasło.
Wprowadź stare hasło i dwukrotnie nowe.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Stare hasło:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nowe hasło:</translation>
    </message>
    <message>
        <source>The old password is not right: type it first, then the new one.</source>
        <translation>Stare hasło jest nieprawidłowe: wpisz je najpierw, a potem nowe.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Logowanie do administracji użytkownikami</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>CalibrationActs</name>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>BŁĄD kalibracji rejestratora %1: %2 punktów, rejestrator mieści najwyżej %3.</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Przesyłanie kalibracji do rejestratora: </translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the logger during the next configuration.</source>
        <translation>Pobrano nowe współczynniki kalibracji; zostaną one przesłane do rejestratora podczas następnej konfiguracji.</translation>
    </message>
    <message>
        <source>Logger: %1</source>
        <translation>Rejestrator: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uJar during the next configuration.
</source>
        <translation>Pobrano nowe współczynniki kalibracji; zostaną one przesłane do rejestratora uJar podczas następnej konfiguracji.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>Nowa data kalibracji: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>Termin następnej kalibracji: %1</translation>
    </message>
    <message>
        <source>%1 is not the logger shown: nothing was configured.</source>
        <translation>%1 nie jest wyświetlanym rejestratorem: niczego nie skonfigurowano.</translation>
    </message>
    <message>
        <source>The logger %1 is no longer connected: nothing was written to it.</source>
        <translation>Rejestrator %1 nie jest już podłączony: niczego do niego nie zapisano.</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Nowe współczynniki kalibracji zostaną przesłane do rejestratora podczas następnej konfiguracji.</translation>
    </message>
    <message>
        <source>%1 was disconnected, closed or read afresh after its dates were sent: its certificate was not asked for and nothing was configured.</source>
        <translation>%1 został odłączony, zamknięty lub ponownie odczytany po wysłaniu jego dat: nie zażądano jego certyfikatu kalibracji i niczego nie skonfigurowano.</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; no dates were sent</source>
        <translation>%1 nie jest podłączonym rejestratorem; nie wysłano żadnych dat</translation>
    </message>
    <message>
        <source>%1 was renamed %2 after its dates were sent: the certificate of %1 was not asked for and nothing was configured.</source>
        <translation>Nazwę %1 zmieniono na %2 po wysłaniu jego dat: nie zażądano certyfikatu kalibracji %1 i niczego nie skonfigurowano.</translation>
    </message>
</context>
<context>
    <name>CalibrationTab</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Aktywna korekta</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Punkty kalibracji (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Pobierz, ustaw &amp; konfiguruj</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data kalibracji:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Następna kalibracja:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation># punktów:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informacje o kalibracji</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Raport PDF</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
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
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Vxw Path:</source>
        <translation>Folder Vxw:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Plik ref. T:</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Plik ref. H:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Folder Pdf:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilność +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Punktów:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Dokładność +/-(°C)</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Obl.</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Kor.</translation>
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
        <translation>Scal</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Folder temp.:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Folder wilg.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Folder docelowy:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Rejestrator danych</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Pobieranie pliku kalibracji z serwera: </translation>
    </message>
    <message>
        <source>The calibration file could not be saved in: </source>
        <translation>Nie udało się zapisać pliku kalibracji w: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Otwórz pliki kalibracji</translation>
    </message>
    <message>
        <source>The calibration file could not be read: </source>
        <translation>Nie udało się odczytać pliku kalibracji: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Usuwanie kalibracji z rejestratora: </translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Folder kalibracji rejestratora</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Folder PDF raportu kalibracji</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Otwórz wzorcowy plik kalibracji</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguracja / alarmy</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Łącznie</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Bardzo wysoki</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Bardzo niski</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Wilg. wewn.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. zewn.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Interwał pomiaru</translation>
    </message>
    <message>
        <source>Logging interval: at most one day (01d 00h00m00s)</source>
        <translation>Interwał zapisu: najwyżej jeden dzień (01d 00h00m00s)</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Autom. czas startu</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd.MM.yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Autom. czas stopu</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Ręczny start z opóźnieniem</translation>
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
        <translation>Czas rejestracji</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Autom. start przy temp.</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>z opóźnieniem</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Przycisk stop</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Ręczny restart aktywny</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED na żądanie</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Ręczne kasowanie alarmów</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Raport jakości</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certyfikat kalibracji</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Aktualizuj daty kalibracji</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Bieżący przejazd</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Maks. przejazdów (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data kalibracji:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Następna kalibracja:</translation>
    </message>
</context>
<context>
    <name>ConfigFormLook</name>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użycie pamięci:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Raport kalibracji</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użycie pamięci:</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Słaba bateria</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Brak dostępnych przejazdów.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. zewn.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
</context>
<context>
    <name>ConfigTab</name>
    <message>
        <source>The logging interval is at most one day: it was set to one day.</source>
        <translation>Interwał zapisu wynosi najwyżej jeden dzień: ustawiono jeden dzień.</translation>
    </message>
</context>
<context>
    <name>ConfigureRun</name>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Uwaga: wybrano opcje startu, które mogą wystąpić po osiągnięciu automatycznego czasu stopu, kończącego rejestrację.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Automatyczny czas startu już minął.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Automatyczny czas stopu już minął.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Konfiguracja rejestratora: </translation>
    </message>
    <message>
        <source>keeping the logger PDF</source>
        <translation>zachowanie PDF rejestratora</translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Konfiguracja nie powiodła się: </translation>
    </message>
    <message>
        <source>writing the logger PDF</source>
        <translation>zapis PDF rejestratora</translation>
    </message>
    <message>
        <source>reading the logger PDF</source>
        <translation>odczyt PDF rejestratora</translation>
    </message>
    <message>
        <source>preparing the logger PDF</source>
        <translation>przygotowanie PDF rejestratora</translation>
    </message>
    <message>
        <source>the logger&apos;s volume has no folder %1</source>
        <translation>na woluminie rejestratora brak folderu %1</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>ustawianie zegara</translation>
    </message>
    <message>
        <source>writing the configuration</source>
        <translation>zapis konfiguracji</translation>
    </message>
    <message>
        <source>copying the logger PDF</source>
        <translation>kopiowanie PDF rejestratora</translation>
    </message>
    <message>
        <source>sending the logger commands</source>
        <translation>wysyłanie poleceń do rejestratora</translation>
    </message>
    <message>
        <source>turning the logger off</source>
        <translation>wyłączanie rejestratora</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; nothing was written</source>
        <translation>%1 nie jest podłączonym rejestratorem; nic nie zostało zapisane</translation>
    </message>
    <message>
        <source>%1 was not configured: the configuration of %2 is still running. Configure it again once that has ended.</source>
        <translation>%1 nie został skonfigurowany: konfiguracja %2 nadal trwa. Skonfiguruj go ponownie po jej zakończeniu.</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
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
        <translation>Synchr. czasu</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Utwórz PDF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Sprawdź aktualizację</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Utwórz deklarację</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Zapisz wszystkie pliki</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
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
        <translation>Nr seryjny:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Pobierz z konfig.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Deklaracja dla partii</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Deklaracja z VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Deklaracja dla serii</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Raport jakości</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Raport obróbki cieplnej</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Sprawdź CSV</translation>
    </message>
    <message>
        <source>No file written: the serial &quot;%1&quot; gives no file name.</source>
        <translation>Nie zapisano pliku: numer seryjny &quot;%1&quot; nie daje nazwy pliku.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Nie udało się zapisać %1</translation>
    </message>
</context>
<context>
    <name>FieldTextValidator</name>
    <message numerus="yes">
        <source>The field holds %n letters.</source>
        <translation>
            <numerusform>Pole mieści %n literę.</numerusform>
            <numerusform>Pole mieści %n litery.</numerusform>
            <numerusform>Pole mieści %n liter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Letters left: %n.</source>
        <translation>
            <numerusform>Pozostała %n litera.</numerusform>
            <numerusform>Pozostały %n litery.</numerusform>
            <numerusform>Pozostało %n liter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The field holds %n bytes.</source>
        <translation>
            <numerusform>Pole mieści %n bajt.</numerusform>
            <numerusform>Pole mieści %n bajty.</numerusform>
            <numerusform>Pole mieści %n bajtów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes left: %n.</source>
        <translation>
            <numerusform>Pozostał %n bajt.</numerusform>
            <numerusform>Pozostały %n bajty.</numerusform>
            <numerusform>Pozostało %n bajtów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n Latin letters (the Latin-1 set: A-Z, digits and Western European accented letters).</source>
        <translation>
            <numerusform>To pole mieści %n literę łacińską (zestaw Latin-1: A-Z, cyfry i akcentowane litery zachodnioeuropejskie).</numerusform>
            <numerusform>To pole mieści %n litery łacińskie (zestaw Latin-1: A-Z, cyfry i akcentowane litery zachodnioeuropejskie).</numerusform>
            <numerusform>To pole mieści %n liter łacińskich (zestaw Latin-1: A-Z, cyfry i akcentowane litery zachodnioeuropejskie).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n bytes of text: a letter takes one to four.</source>
        <translation>
            <numerusform>To pole mieści %n bajt tekstu: litera zajmuje od jednego do czterech.</numerusform>
            <numerusform>To pole mieści %n bajty tekstu: litera zajmuje od jednego do czterech.</numerusform>
            <numerusform>To pole mieści %n bajtów tekstu: litera zajmuje od jednego do czterech.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n letters, each with its marks.</source>
        <translation>
            <numerusform>To pole mieści %n literę wraz z jej znakami.</numerusform>
            <numerusform>To pole mieści %n litery, każdą wraz z jej znakami.</numerusform>
            <numerusform>To pole mieści %n liter, każdą wraz z jej znakami.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not a Latin-1 letter.</source>
        <translation>&quot;%1&quot; (%2) nie jest literą Latin-1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is printed by no font of this computer.</source>
        <translation>Żadna czcionka tego komputera nie drukuje &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is left out with the rest of its word after &quot;%3&quot; (%4).</source>
        <translation>&quot;%1&quot; (%2) pominięto wraz z resztą słowa po &quot;%3&quot; (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) does not fit.</source>
        <translation>&quot;%1&quot; (%2) się nie mieści.</translation>
    </message>
    <message>
        <source>Left out: &quot;%1&quot; (%2).</source>
        <translation>Pominięto: &quot;%1&quot; (%2).</translation>
    </message>
</context>
<context>
    <name>GraphTab</name>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Dodaj / edytuj tekst</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Ponowna ocena</translation>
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
        <translation>Zapisz i zaktualizuj dane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Dopasuj powiększenie do ekranu</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Pokaż statystyki</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Pokaż legendy</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Pokaż tabelę statystyk</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Przechwyć wykres</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Ustaw zakres wykresu w PDF temperatury</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Ustaw zakres wykresu w PDF wilgotności</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Ustaw początek raportu</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Ustaw koniec raportu</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Skopiowano wykres do schowka.</translation>
    </message>
</context>
<context>
    <name>ImageField</name>
    <message>
        <source>alarm level</source>
        <translation>próg alarmu</translation>
    </message>
    <message>
        <source>alarm delay</source>
        <translation>opóźnienie alarmu</translation>
    </message>
    <message>
        <source>alarm total time</source>
        <translation>łączny czas alarmu</translation>
    </message>
    <message>
        <source>alarm and calibration switches</source>
        <translation>przełączniki alarmów i kalibracji</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>bajt %1</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>nazwa urządzenia</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>numer seryjny</translation>
    </message>
    <message>
        <source>description</source>
        <translation>opis</translation>
    </message>
    <message>
        <source>password</source>
        <translation>hasło</translation>
    </message>
    <message>
        <source>calibration date</source>
        <translation>data kalibracji</translation>
    </message>
    <message>
        <source>calibration due date</source>
        <translation>termin kalibracji</translation>
    </message>
    <message>
        <source>start and stop options</source>
        <translation>opcje startu i stopu</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opcje</translation>
    </message>
    <message>
        <source>recording interval</source>
        <translation>interwał zapisu</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>opóźnienie startu</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>opóźnienie stopu</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>czas startu</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>czas stopu</translation>
    </message>
    <message>
        <source>start temperature delay</source>
        <translation>opóźnienie temperatury startu</translation>
    </message>
    <message>
        <source>start temperature</source>
        <translation>temperatura startu</translation>
    </message>
</context>
<context>
    <name>JournalNotice</name>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but this installation cannot prove that it wrote it (its key was lost, or another installation wrote it).</source>
        <translation>%1 zapisuje przerwany zapis plików tego programu, ale ta instalacja nie może dowieść, że to ona go zapisała (jej klucz został utracony albo zapisała go inna instalacja).</translation>
    </message>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but the files it names were changed since.</source>
        <translation>%1 zapisuje przerwany zapis plików tego programu, ale wymienione w nim pliki zostały od tego czasu zmienione.</translation>
    </message>
    <message>
        <source>%1 bears the name of a journal of this program, but it is none that this program can follow.</source>
        <translation>%1 nosi nazwę dziennika tego programu, ale nie jest żadnym dziennikiem, za którym ten program może podążyć.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its earlier content.</source>
        <translation>Brakowało %1: przywrócono go z %2, który zawierał jego wcześniejszą zawartość.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its new content.</source>
        <translation>Brakowało %1: przywrócono go z %2, który zawierał jego nową zawartość.</translation>
    </message>
    <message>
        <source>The earlier content of %1 is kept in %2.</source>
        <translation>Wcześniejsza zawartość %1 jest przechowywana w %2.</translation>
    </message>
    <message>
        <source>Nothing was changed: the journal and every temporary file beside it were kept.</source>
        <translation>Niczego nie zmieniono: dziennik i wszystkie pliki tymczasowe obok niego zostały zachowane.</translation>
    </message>
    <message>
        <source>Nothing else was changed: the journal and the other temporary files beside it were kept.</source>
        <translation>Niczego więcej nie zmieniono: dziennik i pozostałe pliki tymczasowe obok niego zostały zachowane.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is.</source>
        <translation>Plik %1 został zmieniony po przerwaniu zapisu i pozostawiony bez zmian.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is; the copy that write was to put in its place is kept in %2.</source>
        <translation>Plik %1 został zmieniony po przerwaniu zapisu i pozostawiony bez zmian; kopia, którą ten zapis miał umieścić na jego miejscu, jest przechowywana w %2.</translation>
    </message>
    <message>
        <source>%1 More journals that are not followed were found and left alone: %2.</source>
        <translation>%1 Znaleziono więcej dzienników, które nie są wykonywane, i pozostawiono je bez zmian: %2.</translation>
    </message>
    <message>
        <source>Its files were not looked at: the journals of its folder that this installation cannot prove its own took all the time the folder may take.</source>
        <translation>Jego pliki nie zostały sprawdzone: dzienniki jego folderu, których ta instalacja nie może uznać za własne, zajęły cały czas, jaki folder może zająć.</translation>
    </message>
    <message>
        <source>%1 is missing: no copy of it would make the files of the write all earlier or all new, so it was not put back.</source>
        <translation>Brakuje %1: żadna jego kopia nie sprawiłaby, że pliki zapisu będą wszystkie wcześniejsze albo wszystkie nowe, więc nie został przywrócony.</translation>
    </message>
    <message>
        <source>The new content of %1 is kept in %2.</source>
        <translation>Nowa zawartość %1 jest przechowywana w %2.</translation>
    </message>
    <message>
        <source>%1 holds the earlier content of a file of this program whose write was cut short, but no journal names it (the journal was removed): the files of that write may be a mix of earlier and new ones.</source>
        <translation>%1 zawiera wcześniejszą zawartość pliku tego programu, którego zapis został przerwany, ale żaden dziennik go nie wymienia (dziennik usunięto): pliki tego zapisu mogą być mieszaniną wcześniejszych i nowych.</translation>
    </message>
    <message>
        <source>Nothing was changed: every temporary file beside it was kept.</source>
        <translation>Nic nie zostało zmienione: każdy plik tymczasowy obok został zachowany.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>The logger PDF could not be read.</source>
        <translation>Nie udało się odczytać PDF rejestratora.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders as written.</source>
        <translation>PDF rejestratora nie zawiera symboli zastępczych w zapisanej postaci.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders: the %1 &quot;%2&quot; reads as one.</source>
        <translation>PDF rejestratora nie zawiera swoich pól zastępczych: %1 &quot;%2&quot; jest odczytywany jako jedno z nich.</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>nazwa urządzenia</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>numer seryjny</translation>
    </message>
    <message>
        <source>description</source>
        <translation>opis</translation>
    </message>
    <message>
        <source>The logger PDF could not be written.</source>
        <translation>Nie udało się zapisać PDF rejestratora.</translation>
    </message>
</context>
<context>
    <name>LoginGate</name>
    <message>
        <source>You will be logged out when the firmware upgrade has ended.</source>
        <translation>Zostaniesz wylogowany po zakończeniu aktualizacji oprogramowania.</translation>
    </message>
    <message>
        <source>You will be logged out when the logger&apos;s configuration has ended.</source>
        <translation>Zostaniesz wylogowany po zakończeniu konfiguracji rejestratora.</translation>
    </message>
    <message>
        <source>You will be logged out when the production has finished the logger in hand.</source>
        <translation>Zostaniesz wylogowany, gdy produkcja zakończy obsługę bieżącego rejestratora.</translation>
    </message>
    <message>
        <source>The user file ended early: %1 of the users it counts are missing.
Check the list of users; a backup of the user folder can bring missing ones back.</source>
        <translation>Plik użytkowników kończy się przedwcześnie: brakuje %1 z liczonych w nim użytkowników.
Sprawdź listę użytkowników; kopia zapasowa folderu użytkowników może przywrócić brakujących.</translation>
    </message>
    <message>
        <source>Type the old password, then the new one twice, the same both times.</source>
        <translation>Wpisz stare hasło, a następnie dwa razy to samo nowe.</translation>
    </message>
    <message>
        <source>The new password must differ from the previous one.</source>
        <translation>Nowe hasło musi się różnić od poprzedniego.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Użytkownik: %3 (#%4)</translation>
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
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Ponowna ocena</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Rejestratory danych / pliki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nr seryjny</translation>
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
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista urządzeń</translation>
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
        <translation>Utwórz nowy plik TakLcd</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Create new Tor file</source>
        <translation>Utwórz nowy plik Tor</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Wczytaj szablon</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencje...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Zapisz tekst</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Zapisz plik tekstowy</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Zapisz Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Zapisz plik Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Zapisz plik PDF</translation>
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
        <translation>Zamknij ten plik</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Zamknij wszystkie pliki</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programuj rejestrator</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Raport kalibracji</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Pobierz daty kalibracji</translation>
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
        <translation>Utwórz nowy plik Tak</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Ustaw wszystkie korekty kalibracji</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Resetuj wszystkie korekty kalibracji</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Ustaw wszystkie pierwsze kalibracje</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Resetuj wszystkie pierwsze kalibracje</translation>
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
        <translation>Pobierz kalibrację z chmury</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Otwórz plik kalibracji</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Karta Produkcja</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Eksport zbiorczy Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Eksport zbiorczy tekst</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Eksport zbiorczy PDF</translation>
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
        <translation>Kopia zapasowa użytkowników / administratorów</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Przywracanie użytkowników / administratorów</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Pendra</source>
        <translation>Pendra</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Ten folder główny nie istnieje: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Gotowe, odłącz rejestrator: </translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Nie udało się zapisać %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Nie udało się odczytać %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to the logger.</source>
        <translation>Nie udało się skopiować %1 do rejestratora.</translation>
    </message>
    <message>
        <source>Could not set the logger&apos;s clock.</source>
        <translation>Nie udało się ustawić zegara rejestratora.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: nothing was written to it.</source>
        <translation>%1 został odłączony lub zamknięty: nic nie zostało w nim zapisane.</translation>
    </message>
    <message>
        <source>%1: these fields changed meanwhile and keep their new value; what you entered in them was not written: %2</source>
        <translation>%1: te pola zmieniły się w międzyczasie i zachowują nową wartość; to, co w nich wpisano, nie zostało zapisane: %2</translation>
    </message>
    <message>
        <source>The settings store held damaged values for these preferences; their defaults were taken:
%1</source>
        <translation>Magazyn ustawień zawierał uszkodzone wartości tych preferencji; przyjęto ich wartości domyślne:
%1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Dostępna jest nowa wersja: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Czy chcesz przeprowadzić tę aktualizację?</translation>
    </message>
    <message>
        <source>To upgrade to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start an upgrade itself.</source>
        <translation>Aby zaktualizować do wersji %1, zainstaluj ją z pakietów swojej dystrybucji lub z wydania projektu. Program sam nie pobiera ani nie uruchamia aktualizacji.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: %2 is shown now.</source>
        <translation>%1 został odłączony lub zamknięty: teraz wyświetlany jest %2.</translation>
    </message>
    <message>
        <source>The settings store %1 cannot be written (is its disk full?). These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Nie można zapisać magazynu ustawień %1 (czy dysk jest pełny?). Te preferencje nie zostały zachowane i przy następnym uruchomieniu ich nie będzie:
%2</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: neither updates nor the calibration certificates of the loggers plugged can be fetched. To work without the server, tick %2.</source>
        <translation>Nie można połączyć się z serwerem %1: nie można pobrać ani aktualizacji, ani certyfikatów kalibracji podłączonych rejestratorów. Aby pracować bez serwera, zaznacz %2.</translation>
    </message>
    <message>
        <source>The settings store %1 would hold more than the 1 MB that is read of it (other programs&apos; keys fill it), and keeps its earlier content. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Magazyn ustawień %1 przekroczyłby 1 MB, który jest z niego odczytywany (wypełniają go klucze innych programów), więc zachowuje swoją wcześniejszą zawartość. Te preferencje nie zostały zachowane i przy następnym uruchomieniu ich nie będzie:
%2</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Magazynu ustawień %1 nie można było ani odczytać, ani odłożyć na bok. Te preferencje nie zostały zachowane i przy następnym uruchomieniu ich nie będzie:
%2</translation>
    </message>
    <message>
        <source>The server offers version %1, older than this version %2.
Do you want to change to the older version?</source>
        <translation>Serwer oferuje wersję %1, starszą niż ta wersja %2.
Czy chcesz przejść na starszą wersję?</translation>
    </message>
    <message>
        <source>To change to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start another version itself.</source>
        <translation>Aby przejść na wersję %1, zainstaluj ją z pakietów swojej dystrybucji lub z wydania projektu. Program sam nie pobiera ani nie uruchamia innej wersji.</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved: %2</source>
        <translation>Nic z pobrania %1 nie zostało zapisane: %2</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved. Choose another folder as &quot;%2&quot; in %3, or connect the drive that holds this one; then save the download with %4.</source>
        <translation>Nic z pobrania %1 nie zostało zapisane. Wybierz inny folder jako „%2” w %3 lub podłącz dysk, na którym znajduje się ten folder; następnie zapisz pobrane dane za pomocą %4.</translation>
    </message>
    <message>
        <source>%1 is shown now in place of %2.</source>
        <translation>Teraz wyświetlany jest %1 zamiast %2.</translation>
    </message>
</context>
<context>
    <name>OpenActs</name>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>The template %1 is for model %2, but %3 is model %4: nothing was loaded.</source>
        <translation>Szablon %1 jest przeznaczony dla modelu %2, a %3 to model %4: nic nie zostało wczytane.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>A logger is being configured: no template was loaded into %1.</source>
        <translation>Trwa konfigurowanie rejestratora: nie wczytano szablonu do %1.</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>Nie otwarto: %1</translation>
    </message>
    <message>
        <source>Nothing was loaded: %1</source>
        <translation>Niczego nie wczytano: %1</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Production</source>
        <translation>Produkcja</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produkcja seryjna</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Folder produkcji</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ urządzenia:</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Czytnik kodów kreskowych aktywny</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Zatrzymaj rejestrator</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Zapisz VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Zapisz TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapisz CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Zapisz PDF rejestratora</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Zapisz JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Sprawdź wersję firmware</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Odczytaj czujnik (Min/Max, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Sprawdź datę i godzinę &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Wyłącz rejestrator</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Wyczyść kalibrację</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Pobierz kalibrację z serwera</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Zmień nazwę VXL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Podwójna kontrola</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Sprawdź historię</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Skonfiguruj rejestrator</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>Not available: no production history or rename list is kept.</source>
        <translation>Niedostępne: nie jest prowadzona historia produkcji ani lista zmian nazw.</translation>
    </message>
    <message>
        <source>Serial Number ERROR: no serial number is left for this month.</source>
        <translation>BŁĄD numeru seryjnego: w tym miesiącu nie pozostał żaden wolny numer seryjny.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Folder główny</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>%1 holds the program&apos;s own files (users, audit trail, settings or a backup of them): no file is saved or exported there.</source>
        <translation>%1 zawiera własne pliki programu (użytkowników, ścieżkę audytu, ustawienia lub ich kopię zapasową): żaden plik nie jest tam zapisywany ani eksportowany.</translation>
    </message>
    <message>
        <source>%1 holds other files. A backup goes into an empty folder of its own (or the folder of an earlier backup): no file is saved into a backup&apos;s folder afterwards.</source>
        <translation>%1 zawiera inne pliki. Kopia zapasowa trafia do własnego, pustego folderu (lub do folderu wcześniejszej kopii): potem żaden plik nie jest zapisywany w folderze kopii zapasowej.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura wewnętrzna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Wilgotność wewnętrzna (%RH)</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data &amp; godzina</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Wilgotność (%RH)</translation>
    </message>
</context>
<context>
    <name>ReadingText</name>
    <message>
        <source>%1 is missing.</source>
        <translation>Brak %1.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is never followed.</source>
        <translation>%1 jest dowiązaniem symbolicznym, za którym nigdy się nie podąża.</translation>
    </message>
    <message>
        <source>%1 is a FIFO, a socket or a device, which is never read.</source>
        <translation>%1 jest kolejką FIFO, gniazdem lub urządzeniem, które nigdy nie jest odczytywane.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 jest folderem, a nie plikiem.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 jest plikiem, a nie folderem.</translation>
    </message>
    <message>
        <source>%1 is larger than any file of its kind.</source>
        <translation>%1 jest większy niż jakikolwiek plik tego rodzaju.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Nie można odczytać %1.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: a folder on its way is none (a file, a link that leads nowhere or a loop of links stands there).</source>
        <translation>%1 jest nieosiągalny: folder na drodze do niego nie jest folderem (stoi tam plik, dowiązanie prowadzące donikąd lub pętla dowiązań).</translation>
    </message>
    <message>
        <source>%1 was not read: the reading was stopped.</source>
        <translation>%1 nie został odczytany: odczyt został przerwany.</translation>
    </message>
</context>
<context>
    <name>ReassessmentGroup</name>
    <message>
        <source>%1 does not hold the recording of %2: it was not read.</source>
        <translation>%1 nie zawiera zapisu z %2: plik nie został odczytany.</translation>
    </message>
    <message>
        <source>The recording of %1 was not read again: %2 no longer holds it.</source>
        <translation>Zapis z %1 nie został ponownie odczytany: %2 już go nie zawiera.</translation>
    </message>
    <message>
        <source>%1 holds no readings: there is nothing to reassess.</source>
        <translation>%1 nie zawiera odczytów: nie ma czego ponownie oceniać.</translation>
    </message>
</context>
<context>
    <name>SaveActs</name>
    <message>
        <source>the folder does not exist</source>
        <translation>folder nie istnieje</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>brak uprawnień do zapisu w folderze</translation>
    </message>
    <message>
        <source>the name is a symbolic link, which is never followed</source>
        <translation>nazwa jest dowiązaniem symbolicznym, za którym program nigdy nie podąża</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>nie udało się zapisać pliku</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Zapisano:</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>every copy of this name is taken</source>
        <translation>wszystkie kopie tej nazwy są zajęte</translation>
    </message>
    <message>
        <source>(%1 holds another recording and was kept)</source>
        <translation>(%1 zawiera inny zapis i został zachowany)</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Pliki tekstowe (*.txt);;Pliki Excel (*.csv);;Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Zapisz plik jako...</translation>
    </message>
    <message>
        <source>the selection changed meanwhile: %1 was disconnected, closed or read afresh</source>
        <translation>zaznaczenie zmieniło się w międzyczasie: %1 został odłączony, zamknięty lub ponownie odczytany</translation>
    </message>
    <message>
        <source>no file of this type can be written</source>
        <translation>nie można zapisywać plików tego typu</translation>
    </message>
    <message>
        <source>No PDF viewer could be started for %1</source>
        <translation>Nie udało się uruchomić przeglądarki PDF dla %1</translation>
    </message>
    <message>
        <source>%1 holds this recording already: nothing was written.</source>
        <translation>%1 zawiera już ten zapis: nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>(%1 holds this recording with a note or a configuration of its own and was kept)</source>
        <translation>(%1 zawiera ten zapis z własną notatką lub konfiguracją i został zachowany)</translation>
    </message>
    <message>
        <source>it changed since it was opened (it holds another recording, or a note of its own) and was kept as it is. File &gt; Save saves the note with this recording into the output folder.</source>
        <translation>zmienił się od otwarcia (zawiera inny zapis lub własną notatkę) i został zachowany bez zmian. Plik &gt; Zapisz zapisuje notatkę z tym zapisem w folderze wyjściowym.</translation>
    </message>
    <message>
        <source>(%1 It was left as it is.)</source>
        <translation>(%1 Pozostawiono bez zmian.)</translation>
    </message>
</context>
<context>
    <name>SecondInstance</name>
    <message>
        <source>Talverin Manager is already running.</source>
        <translation>Talverin Manager jest już uruchomiony.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created, as its folder may not be written to.</source>
        <translation>Nie można uruchomić Talverin Manager: nie można utworzyć pliku blokady %1, ponieważ nie wolno zapisywać w jego folderze.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created or written. Check that the disk is not full and that its folder exists.</source>
        <translation>Nie można uruchomić Talverin Manager: nie można utworzyć ani zapisać pliku blokady %1. Sprawdź, czy dysk nie jest pełny i czy jego folder istnieje.</translation>
    </message>
</context>
<context>
    <name>ServerAnswer</name>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>połączenie odrzucone</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>status HTTP %1</translation>
    </message>
    <message>
        <source>HTTP status %1, not what was asked for</source>
        <translation>status HTTP %1, ale nie to, o co proszono</translation>
    </message>
    <message>
        <source>no HTTP reply</source>
        <translation>to nie jest odpowiedź HTTP</translation>
    </message>
    <message>
        <source>reply broken off</source>
        <translation>odpowiedź urwana</translation>
    </message>
    <message>
        <source>reply larger than %1 KB</source>
        <translation>odpowiedź większa niż %1 KB</translation>
    </message>
    <message>
        <source>reply unreadable</source>
        <translation>odpowiedź nieczytelna</translation>
    </message>
    <message>
        <source>reply not in time</source>
        <translation>odpowiedź nie nadeszła na czas</translation>
    </message>
</context>
<context>
    <name>ShortDataFile</name>
    <message>
        <source>%1 is shorter than any %2 data file (%3 bytes, where every one holds at least %4): it may be damaged.</source>
        <translation>%1 jest krótszy niż każdy plik danych %2 (%3 bajtów, a każdy zawiera co najmniej %4): może być uszkodzony.</translation>
    </message>
</context>
<context>
    <name>TemplateTab</name>
    <message>
        <source>Template</source>
        <translation>Szablon</translation>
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
        <translation>Administrator</translation>
    </message>
    <message>
        <source>The template file cannot be read: %1</source>
        <translation>Nie można odczytać pliku szablonu: %1</translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Gotowe: podłącz rejestrator %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Gotowe: podłącz rejestrator...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Wybierz szablon</translation>
    </message>
    <message>
        <source>A template button configures loggers: %1</source>
        <translation>Przycisk szablonu konfiguruje rejestratory: %1</translation>
    </message>
</context>
<context>
    <name>UserFolderBackup</name>
    <message>
        <source>Restore: name and password of an administrator of the backup</source>
        <translation>Przywracanie: nazwa i hasło administratora kopii zapasowej</translation>
    </message>
    <message>
        <source>No administrator of the backup was given.</source>
        <translation>Nie podano administratora kopii zapasowej.</translation>
    </message>
    <message>
        <source>%1 is not an active administrator of this backup, or the password is wrong.
Only an administrator of the backup may restore it here: ask one to give their name and password.</source>
        <translation>%1 nie jest aktywnym administratorem tej kopii zapasowej lub hasło jest błędne.
Tylko administrator kopii zapasowej może ją tutaj przywrócić: poproś administratora o podanie nazwy i hasła.</translation>
    </message>
    <message>
        <source>The user file cannot be read. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Nie można odczytać pliku użytkowników. Został zachowany jako:
%1
Nikt nie może się zalogować, dopóki administrator nie przywróci kopii zapasowej folderu użytkowników.</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Przywróć kopię zapasową...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Folder docelowy kopii zapasowej</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Kopia zapasowa nie powiodła się.
Błąd</translation>
    </message>
    <message>
        <source>Backup cancelled.
No backup was written into %1.</source>
        <translation>Kopia zapasowa anulowana.
W %1 nie zapisano żadnej kopii zapasowej.</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>Kopia zapasowa wykonana.
%1
Powodzenie</translation>
    </message>
    <message>
        <source>The folder keeps its earlier files. Check that it may be written to and that the disk is not full.</source>
        <translation>Folder zachowuje wcześniejsze pliki. Sprawdź, czy można w nim zapisywać i czy dysk nie jest pełny.</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Folder przywracania</translation>
    </message>
    <message>
        <source>Restore cancelled.
Nothing was restored.</source>
        <translation>Przywracanie anulowane.
Niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>This backup has no manifest: its files cannot be checked. Restore anyway?</source>
        <translation>Ta kopia zapasowa nie ma manifestu: nie można sprawdzić jej plików. Przywrócić mimo to?</translation>
    </message>
    <message>
        <source>Choose another backup: a folder this program wrote, with its files as they were written.</source>
        <translation>Wybierz inną kopię zapasową: folder zapisany przez ten program, z plikami w postaci, w jakiej zostały zapisane.</translation>
    </message>
    <message>
        <source>Restore Failed.</source>
        <translation>Przywracanie nie powiodło się.</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success</source>
        <translation>Przywracanie wykonane.
%1
Powodzenie</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Uruchom aplikację ponownie...</translation>
    </message>
    <message>
        <source>The users cannot be read: %1
Nobody can log in until %2 is the folder that holds them.</source>
        <translation>Nie można odczytać użytkowników: %1
Nikt nie może się zalogować, dopóki %2 nie będzie folderem, który ich zawiera.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but its check was cancelled: whether Restore takes it is not known.</source>
        <translation>Kopia zapasowa została zapisana w %1, ale jej sprawdzenie anulowano: nie wiadomo, czy przywracanie ją przyjmie.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but Restore would refuse it: %2</source>
        <translation>Kopia zapasowa została zapisana w %1, ale przywracanie by ją odrzuciło: %2</translation>
    </message>
    <message>
        <source>The user file holds no administrator who can log in, so nobody could manage the users. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Plik użytkowników nie zawiera żadnego administratora, który może się zalogować, więc nikt nie mógłby zarządzać użytkownikami. Został zachowany jako:
%1
Nikt nie może się zalogować, dopóki administrator nie przywróci kopii zapasowej folderu użytkowników.</translation>
    </message>
    <message>
        <source>The user file is missing, and its copy could not be put back in its place:
%1
Nobody can log in until it is put back (check that the user folder may be written to, then start again) or an administrator restores a backup of the user folder.</source>
        <translation>Brakuje pliku użytkowników, a jego kopii nie udało się przywrócić na miejsce:
%1
Nikt nie może się zalogować, dopóki nie zostanie przywrócona (sprawdź, czy do folderu użytkowników można zapisywać, a następnie uruchom ponownie) lub administrator nie przywróci kopii zapasowej folderu użytkowników.</translation>
    </message>
</context>
<context>
    <name>UsersTab</name>
    <message>
        <source>User / Admin</source>
        <translation>Użytkownik / administrator</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Hasło musi mieć co najmniej 6 znaków, w tym co najmniej 1 cyfrę i 1 wielką literę.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Powtórz hasło:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID pracownika:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Konto wygasa:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Hasło wygasa (dni):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Poziom dostępu:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Przeglądający</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Aktywny?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Po wygaśnięciu hasła konto może odblokować:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Czas do wylogowania (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Dodaj wiadomość do ścieżki audytu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Ścieżka audytu</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Ostrzeżenie!

Nieprawidłowe hasło, spróbuj ponownie...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Ta nazwa użytkownika jest zajęta: </translation>
    </message>
    <message>
        <source>The last administrator who can log in must stay one.</source>
        <translation>Ostatni administrator, który może się zalogować, musi pozostać administratorem.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be deactivated.</source>
        <translation>Nie można dezaktywować ostatniego administratora, który może się zalogować.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be removed.</source>
        <translation>Nie można usunąć ostatniego administratora, który może się zalogować.</translation>
    </message>
    <message>
        <source>The user who is logged in cannot be removed.</source>
        <translation>Nie można usunąć zalogowanego użytkownika.</translation>
    </message>
    <message>
        <source>The automatic logout needs a time of at least 1 minute.</source>
        <translation>Automatyczne wylogowanie wymaga czasu co najmniej 1 minuty.</translation>
    </message>
    <message>
        <source>(The first %1 bytes of this day are not shown here; the whole trail is in %2)</source>
        <translation>(Pierwsze %1 bajtów tego dnia nie są tu pokazane; cała ścieżka znajduje się w %2)</translation>
    </message>
    <message>
        <source>The account cannot end at %1: that time has passed. It still ends at %2.</source>
        <translation>Konto nie może wygasnąć %1: ten czas już minął. Nadal wygasa %2.</translation>
    </message>
    <message>
        <source>A user keeps at least one access level, so %1 stays ticked. Tick the level the user is to have first, then untick %1.</source>
        <translation>Użytkownik zachowuje co najmniej jeden poziom dostępu, więc %1 pozostaje zaznaczone. Najpierw zaznacz poziom, który użytkownik ma mieć, a potem odznacz %1.</translation>
    </message>
</context>
</TS>
