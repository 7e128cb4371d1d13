<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
</context>
</TS>
