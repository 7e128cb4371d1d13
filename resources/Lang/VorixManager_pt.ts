<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Automatic save failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration certificate could not be updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger&apos;s data file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade tool could not be downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade tool %1 was downloaded from %2.
Start it now and close the program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade tool could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uJar during the next configuration.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration certificate could not be downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file could not be downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the logger during the next configuration.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Total Records:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EH:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger PDF could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger PDF could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger PDF needs a TakLcd logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger PDF needs an oTub logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger PDF needs a TakLcdMu logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger PDF needs a TakMu logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logger PDF for this logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorix Virus Heat Treat Protocol    File Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C (°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been tested in the environmental chamber of Vorix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock user maintenance mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Internal T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTakLcd</name>
    <message>
        <source>New file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTakLcdMu</name>
    <message>
        <source>New file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTakMu</name>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>%1 - User: %2
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoTub</name>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>The logger PDF could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders as written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger PDF could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoSync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Cal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vxw Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Def.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TakLcd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new TakLcd file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new Tor file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uJar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TakLcdMu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TakMu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TakLcdMuH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TakMuH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new Tak file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TakLcdMuE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TakLcdMuEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PendraSu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PendraMu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uJar11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uJar36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration from Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PendraMuTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PendraRu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PendraRuTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User / Admin Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keeping the logger PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing the logger PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the logger PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preparing the logger PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing the configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copying the logger PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sending the logger commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turning the logger off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration dates from the server cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file written: the serial &quot;%1&quot; gives no file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available: no production history or rename list is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file of this type can be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PDF viewer could be started for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file names no valid sensor id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration ERROR: %1 points, a logger holds at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file could not be saved in: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file could not be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number ERROR: no serial number is left for this month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audit trail cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new password must differ from the previous one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last active administrator must stay one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last active administrator cannot be deactivated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last active administrator cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user who is logged in cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automatic logout needs a time of at least 1 minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>External Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
