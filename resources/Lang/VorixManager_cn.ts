<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccessRights</name>
    <message>
        <source>Nobody is logged in.</source>
        <translation>沒有使用者登入。</translation>
    </message>
    <message>
        <source>Your access level does not allow opening or closing files.</source>
        <translation>您的存取級別不允許開啟或關閉檔案。</translation>
    </message>
    <message>
        <source>Your access level does not allow saving files.</source>
        <translation>您的存取級別不允許儲存檔案。</translation>
    </message>
    <message>
        <source>Your access level does not allow exporting files.</source>
        <translation>您的存取級別不允許匯出檔案。</translation>
    </message>
    <message>
        <source>Your access level does not allow configuring loggers.</source>
        <translation>您的存取級別不允許配置記錄器。</translation>
    </message>
    <message>
        <source>This needs the administrator access level.</source>
        <translation>此操作需要管理員存取級別。</translation>
    </message>
</context>
<context>
    <name>AlarmOrder</name>
    <message>
        <source>the alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5)</source>
        <translation>%1 的警報等級順序錯誤: %2 (%3) 必須高於 %4 (%5)</translation>
    </message>
</context>
<context>
    <name>AuditTrail</name>
    <message>
        <source>The audit trail cannot be written: %1</source>
        <translation>無法寫入審計追蹤: %1</translation>
    </message>
</context>
<context>
    <name>BackupFolderWait</name>
    <message>
        <source>Reading the backup folder...</source>
        <translation>正在讀取備份資料夾...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Monaco&apos;; font-size:12pt;&quot;&gt;1.05.24 - 10/07/2017: 首個公開版本: TakLcd記錄器的下載、圖表和資料表&lt;br /&gt;1.05.27 - 10/21/2017: 文字和CSV匯出;分隔符和小數點在偏好設定中設定&lt;br /&gt;1.05.30 - 11/04/2017: 附總結、圖表和統計的PDF資料報告&lt;br /&gt;1.05.33 - 11/18/2017: TakLcdMu記錄器: 濕度曲線和警報&lt;br /&gt;1.05.36 - 12/02/2017: 可同時列出多個記錄器的裝置列表&lt;br /&gt;1.06.01 - 12/16/2017: 統計中加入平均動力學溫度&lt;br /&gt;1.06.04 - 12/30/2017: 自動儲存已下載的記錄器&lt;br /&gt;1.06.07 - 01/13/2018: 配置頁: 開始和停止選項&lt;br /&gt;1.06.10 - 01/27/2018: 各級警報的延時和總計&lt;br /&gt;1.06.13 - 02/10/2018: 偏好設定中的圖表主題和顏色&lt;br /&gt;1.07.01 - 02/24/2018: 更快下載記憶體已滿的記錄器&lt;br /&gt;1.07.04 - 03/10/2018: 按所選時區設定記錄器時鐘&lt;br /&gt;1.07.07 - 03/24/2018: 按日期、序號、名稱或描述建立子資料夾&lt;br /&gt;1.07.10 - 04/07/2018: oTub記錄器: 兩個溫度通道&lt;br /&gt;1.07.13 - 04/21/2018: 記錄器和檔案的密碼保護&lt;br /&gt;1.08.01 - 05/05/2018: 圖表旁的統計表&lt;br /&gt;1.08.04 - 05/19/2018: 縮放範圍的統計和最小/最大標記&lt;br /&gt;1.08.07 - 06/02/2018: 配置時寫入記錄器PDF範本&lt;br /&gt;1.08.10 - 06/16/2018: TakLcd記錄器的韌體升級&lt;br /&gt;1.08.13 - 06/30/2018: 韌體升級保留記錄器的配置&lt;br /&gt;1.09.01 - 07/14/2018: PDF報告中的讀數頁&lt;br /&gt;1.09.04 - 07/28/2018: 在圖表和報告中顯示書簽&lt;br /&gt;1.09.07 - 08/11/2018: 按日期和時間同步的多記錄器圖表&lt;br /&gt;1.09.10 - 08/25/2018: 從第一筆記錄開始同步的多記錄器圖表&lt;br /&gt;1.09.13 - 09/08/2018: 啟動時檢查更新,可關閉&lt;br /&gt;1.10.01 - 09/22/2018: PDF報告中的中文和日文標籤&lt;br /&gt;1.10.04 - 10/06/2018: 丹麥文、德文、法文和荷蘭文翻譯&lt;br /&gt;1.10.07 - 10/20/2018: 義大利文、波蘭文、葡萄牙文和西班牙文翻譯&lt;br /&gt;1.10.10 - 11/03/2018: 越南文翻譯&lt;br /&gt;1.11.01 - 11/17/2018: TakMu記錄器: 溫度和濕度&lt;br /&gt;1.11.04 - 12/01/2018: TakLcdMu記錄器的LCD選單選項&lt;br /&gt;1.11.07 - 12/15/2018: 用於重複配置的範本按鈕&lt;br /&gt;1.11.10 - 12/29/2018: 以專用密碼保護的範本管理&lt;br /&gt;1.12.01 - 01/12/2019: 為oTub記錄器下載校準係數&lt;br /&gt;1.12.04 - 01/27/2019: PDF報告中的校準證書連結&lt;br /&gt;1.12.07 - 02/10/2019: 在所選時段內重新評估警報&lt;br /&gt;1.12.10 - 02/24/2019: 在已儲存檔案的圖表中新增文字&lt;br /&gt;1.13.01 - 03/10/2019: 圖表的JPG圖片與其他檔案一起儲存&lt;br /&gt;1.13.04 - 03/24/2019: 將圖表複製到剪貼簿&lt;br /&gt;1.13.07 - 04/07/2019: TakLcdMu記錄器的開始按鈕延時&lt;br /&gt;1.13.10 - 04/21/2019: 配置頁上的行程計數器&lt;br /&gt;1.14.01 - 05/05/2019: 顯示已連接記錄器的電量&lt;br /&gt;1.14.04 - 05/19/2019: 圖例可在圖表上移動&lt;br /&gt;1.14.07 - 06/02/2019: 生產用的精度聲明&lt;br /&gt;1.14.10 - 06/16/2019: 每年的生產記錄&lt;br /&gt;1.15.01 - 06/30/2019: 帶存取級別的使用者管理&lt;br /&gt;1.15.04 - 07/14/2019: 使用者操作的每日審計追蹤&lt;br /&gt;1.15.07 - 07/28/2019: 設定時間後自動登出&lt;br /&gt;1.15.10 - 08/11/2019: 使用者檔案的備份和還原&lt;br /&gt;1.16.01 - 08/25/2019: 密碼規則和強制更改密碼&lt;br /&gt;1.16.04 - 09/08/2019: 更快繪製長時間記錄&lt;br /&gt;1.16.07 - 09/22/2019: 警報值的資料表顏色&lt;br /&gt;1.16.10 - 10/06/2019: 圖表、表格和報告全面支援華氏度&lt;br /&gt;1.17.01 - 10/20/2019: 半小時和一刻鐘的時區&lt;br /&gt;1.17.04 - 11/03/2019: 需要時在儲存後開啟PDF&lt;br /&gt;1.17.07 - 11/17/2019: 改進記錄器磁碟區的偵測&lt;br /&gt;1.17.10 - 12/01/2019: 從證書伺服器更新校準日期&lt;br /&gt;1.18.01 - 12/15/2019: 熱處理規程報告&lt;br /&gt;1.18.04 - 12/29/2019: 生產批次的品質報告&lt;br /&gt;1.18.07 - 01/12/2020: Intel HEX或映像格式的韌體檔案&lt;br /&gt;1.18.10 - 01/26/2020: TakLcdMu和TakMu記錄器的韌體升級&lt;br /&gt;1.19.01 - 02/09/2020: oTub記錄器的韌體升級&lt;br /&gt;1.19.04 - 02/23/2020: 帶濕度圖表的記錄器PDF&lt;br /&gt;1.19.07 - 03/08/2020: 在圖表上以填充方式繪製警報帶&lt;br /&gt;1.19.10 - 03/22/2020: 報告的圖表範圍取自圖表&lt;br /&gt;1.20.01 - 04/05/2020: 報告的濕度圖表範圍&lt;br /&gt;1.20.04 - 04/19/2020: 修正多個記錄器的CSV匯出&lt;br /&gt;1.20.07 - 05/03/2020: 修正濕度警報的重新評估&lt;br /&gt;1.20.10 - 05/18/2020: 維護版本: 穩定性和翻譯修正&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名稱</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>應用程式名稱</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Made for the people who keep goods cold, by the Talverin team.</source>
        <translation>由 Talverin 團隊為保持貨物低溫的人們打造。</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server&apos;s reply was larger than %1 KB and was dropped.</source>
        <translation>伺服器的回覆超過 %1 KB，已被捨棄。</translation>
    </message>
    <message>
        <source>The server&apos;s reply did not arrive in time and was dropped.</source>
        <translation>伺服器的回覆未及時送達，已被捨棄。</translation>
    </message>
    <message>
        <source>The server&apos;s reply came in a form that cannot be read and was dropped.</source>
        <translation>伺服器的回覆格式無法讀取，已被捨棄。</translation>
    </message>
    <message>
        <source>The server&apos;s reply broke off before its end and was dropped.</source>
        <translation>伺服器的回覆在結束前中斷，已被捨棄。</translation>
    </message>
    <message>
        <source>The server&apos;s answer was no HTTP reply and was dropped.</source>
        <translation>伺服器的回覆不是 HTTP 回覆，已被捨棄。</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>The settings store could not be read and the default preferences apply; its damaged file is %1.</source>
        <translation>無法讀取設定，將使用預設設定；損壞的檔案為 %1。</translation>
    </message>
    <message>
        <source>Unreadable values were dropped from the settings store: %1.</source>
        <translation>已從設定中刪除無法讀取的值：%1。</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside: the default preferences apply, and changes to them are not kept while it stays there.</source>
        <translation>無法讀取設定檔 %1，也無法將其移至一旁：將使用預設設定，且在其留在原處期間，設定的變更不會被儲存。</translation>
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
        <translation>記錄器類型:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>目前韌體版本:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>新韌體檔案:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>新韌體版本:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>韌體升級... %1 %2</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 開啟檔案</translation>
    </message>
    <message>
        <source>%1 (*.hex *.vxf)</source>
        <translation>%1 (*.hex *.vxf)</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>等待記錄器重新啟動...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>記錄器在 %1 s 內沒有響應。</translation>
    </message>
    <message>
        <source>Its configuration is kept in %1.</source>
        <translation>其配置儲存在 %1 中。</translation>
    </message>
    <message>
        <source>No logger is connected.</source>
        <translation>未連接記錄器。</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a firmware image for this logger.</source>
        <translation>韌體檔案 %1 不是此記錄器的韌體映像。</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be written.</source>
        <translation>無法寫入配置備份 %1。</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>重新啟動記錄器</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>準備韌體升級</translation>
    </message>
    <message>
        <source>The upgrade request cannot be written to the logger.</source>
        <translation>無法將升級請求寫入記錄器。</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>無法讀取韌體檔案 %1。</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a valid Intel HEX file.</source>
        <translation>韌體檔案 %1 不是有效的 Intel HEX 檔案。</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged: its checksum does not match.</source>
        <translation>韌體檔案 %1 已損壞：其校驗和不符。</translation>
    </message>
    <message>
        <source>The firmware file %1 has the wrong size for a firmware image.</source>
        <translation>韌體檔案 %1 的大小不是韌體映像的正確大小。</translation>
    </message>
    <message>
        <source>The firmware file %1 is for another logger model.</source>
        <translation>韌體檔案 %1 適用於其他記錄器型號。</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no firmware version for this logger model.</source>
        <translation>韌體檔案 %1 不包含此記錄器型號的韌體版本。</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>上傳韌體...</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger.</source>
        <translation>無法將韌體寫入記錄器。</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>重新配置記錄器...</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be read; it is kept.</source>
        <translation>無法讀取配置備份 %1；備份已保留。</translation>
    </message>
    <message>
        <source>The configuration cannot be written back to the logger. It is kept in %1.</source>
        <translation>無法將配置寫回記錄器。配置儲存在 %1 中。</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>升級完成...</translation>
    </message>
    <message>
        <source>The firmware file %1 is neither an Intel HEX file (.hex) nor a firmware image (.vxf).</source>
        <translation>韌體檔案 %1 既不是 Intel HEX 檔案 (.hex)，也不是韌體映像 (.vxf)。</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>韌體檔案 %1 是空的。</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: this dialog upgrades no other logger. Open it again for the logger to upgrade.</source>
        <translation>%1 已斷開連接或已關閉：此對話框不會升級其他記錄器。請為要升級的記錄器重新開啟此對話框。</translation>
    </message>
    <message>
        <source>%1 on %2 is another unit with the same serial number: nothing is written to it.</source>
        <translation>%2 上的 %1 是另一台序號相同的裝置：不會向其寫入任何內容。</translation>
    </message>
    <message>
        <source>The logger read from %1 is not %2 back from its restart: nothing was written to it. The configuration of %2 is kept in %3.</source>
        <translation>從 %1 讀取的記錄器不是重新啟動後的 %2：未向其寫入任何內容。%2 的配置儲存在 %3 中。</translation>
    </message>
    <message>
        <source>The upgrade request could not be taken back from %1.</source>
        <translation>無法從 %1 撤回升級請求。</translation>
    </message>
    <message>
        <source>The upgrade request was taken back from %1.</source>
        <translation>已從 %1 撤回升級請求。</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: every name for it in %1 is taken.</source>
        <translation>無法寫入配置備份：%1 中可用於它的所有名稱均已被佔用。</translation>
    </message>
    <message>
        <source>The configuration backup %1 was changed or removed during the upgrade: the configuration written back is the one backed up, and the file was left as it is.</source>
        <translation>配置備份 %1 在升級期間被更改或刪除：寫回的配置是原先備份的配置，該檔案保持原樣。</translation>
    </message>
    <message>
        <source>The data file of %1 cannot be read: nothing was written to it.</source>
        <translation>無法讀取 %1 的資料檔案：未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1 was disconnected before its configuration was written back. The configuration is kept in %2.</source>
        <translation>%1 在寫回配置之前已斷開。配置儲存在 %2 中。</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: %1</source>
        <translation>無法寫入配置備份：%1</translation>
    </message>
    <message>
        <source>The upgrade of %1 did not start: %2.</source>
        <translation>%1 的升級沒有開始: %2。</translation>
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
        <translation>LCD 選單</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>目前值</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>警報</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>記錄數</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日期 / 時間</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電量</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>開始 / 停止</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD 選項</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>顯示警報</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>溫度/濕度交替顯示</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>濕度大字 / 溫度小字</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Automatic save failed: </source>
        <translation>自動儲存失敗: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>校準證書描述已更新:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>校準證書日期已更新:</translation>
    </message>
    <message>
        <source>An interrupted write had left the files of the logger volume %1 incomplete: they were made whole again.</source>
        <translation>中斷的寫入使記錄器卷 %1 上的檔案不完整：已將其恢復完整。</translation>
    </message>
    <message>
        <source>The recording is empty and was not saved: %1 exists already.</source>
        <translation>記錄為空，未儲存：%1 已存在。</translation>
    </message>
    <message>
        <source>The saved files %1 were kept; this download was saved as %2.</source>
        <translation>已保留已儲存的檔案 %1；本次下載已儲存為 %2。</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 came after its request was given up and was dropped.</source>
        <translation>伺服器的回覆 %1 在其請求已放棄後才送達，已被捨棄。</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 came after its request was given up and was dropped.</source>
        <translation>伺服器對記錄器 %2 的回覆 %1 在其請求已放棄後才送達，已被捨棄。</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be read.</source>
        <translation>無法讀取 %1 的校準檔案。</translation>
    </message>
    <message>
        <source>The calibration file for %1 names no valid sensor id.</source>
        <translation>%1 的校準檔案未指明有效的感測器 ID。</translation>
    </message>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>%1 的校準錯誤: %2 個點，記錄器最多只能儲存 %3 個。</translation>
    </message>
    <message>
        <source>The calibration dates of %1 from the server cannot be read.</source>
        <translation>無法讀取伺服器上 %1 的校準日期。</translation>
    </message>
    <message>
        <source>Reply %1: %2</source>
        <translation>回覆 %1:%2</translation>
    </message>
    <message>
        <source>Logger %1, reply %2: %3</source>
        <translation>記錄器 %1,回覆 %2:%3</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for %2 is no calibration file (plain text starting with [Settings]) and was dropped.</source>
        <translation>伺服器的回覆 %1(給 %2)不是校準檔案(以 [Settings] 開頭的純文字),已被捨棄。</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: it was asked for before that logger was read afresh, and the unit read since gets nothing of it.</source>
        <translation>伺服器對記錄器 %2 的回覆 %1 已被捨棄：它是在該記錄器重新讀取之前請求的，之後讀取的裝置不會收到其中任何內容。</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was disconnected or closed.</source>
        <translation>伺服器對記錄器 %2 的回覆 %1 已被捨棄：該記錄器已斷開連接或已關閉。</translation>
    </message>
    <message>
        <source>The file %1 held no key proving this program&apos;s interrupted writes its own; it was moved aside as %2, and a new key is kept in its place.</source>
        <translation>檔案 %1 不含可證明中斷的寫入出自本程式的金鑰；已將其移至 %2，並在原處儲存一把新金鑰。</translation>
    </message>
    <message>
        <source>The key proving this program&apos;s interrupted writes its own cannot be kept in %1. It is held until the program ends: a write cut short from now on is not proven this program&apos;s own after a restart.</source>
        <translation>無法將證明中斷的寫入出自本程式的金鑰儲存在 %1。此金鑰會保留到程式結束為止：從現在起被中斷的寫入，在重新啟動後將無法證明出自本程式。</translation>
    </message>
    <message>
        <source>The logger on %1 was not read: its data file %2 cannot be read.</source>
        <translation>%1 上的記錄器未被讀取：無法讀取其資料檔案 %2。</translation>
    </message>
    <message>
        <source>The settings store does not say whether user administration is on: it was damaged or missing. As the user folder holds users, user administration stays on and the login comes first. This was written to the audit trail.</source>
        <translation>設定儲存未說明使用者管理是否開啟：它已損壞或丟失。由於使用者資料夾中存有使用者，使用者管理保持開啟，須先登入。此事已寫入審計追蹤。</translation>
    </message>
    <message>
        <source>The time zone the computer names (TZ=%1) is not one known here: the loggers&apos; clocks are set in the time zone %2.</source>
        <translation>電腦所指定的時區 (TZ=%1) 在此無法識別：記錄器的時鐘將設定為時區 %2。</translation>
    </message>
    <message>
        <source>The computer names no time zone known here: the loggers&apos; clocks are set in the time zone %1.</source>
        <translation>電腦未指定可識別的時區：記錄器的時鐘將設定為時區 %1。</translation>
    </message>
    <message>
        <source>Choose the lab&apos;s zone in File &gt; Preferences..., General tab, &quot;Time Zone:&quot;.</source>
        <translation>請在 檔案 &gt; 偏好設定... 的「常規」標籤頁「時區:」中選擇實驗室的時區。</translation>
    </message>
    <message>
        <source>The logger on %1 waits until %2 on %3 is disconnected: one logger of a family is read at a time.</source>
        <translation>%1 上的記錄器須等待 %3 上的 %2 中斷連接：同一系列的記錄器一次只讀取一個。</translation>
    </message>
    <message>
        <source>The download was saved as %1.</source>
        <translation>本次下載已儲存為 %1。</translation>
    </message>
    <message>
        <source>The update check failed: the server&apos;s version text %1 names no version.</source>
        <translation>更新檢查失敗：伺服器的版本文字 %1 未註明版本。</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be updated: %2.</source>
        <translation>無法更新 %1 的校準證書：%2。</translation>
    </message>
    <message>
        <source>The update check at the server %1 failed: %2.</source>
        <translation>伺服器 %1 的更新檢查失敗：%2。</translation>
    </message>
    <message>
        <source>The calibration coefficients for %1 could not be downloaded: %2.</source>
        <translation>無法下載 %1 的校準係數：%2。</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be downloaded: %2.</source>
        <translation>無法下載 %1 的校準證書：%2。</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be downloaded: %2.</source>
        <translation>無法下載 %1 的校準檔案：%2。</translation>
    </message>
    <message>
        <source>Calibration file not found on the server: %1 (%2).</source>
        <translation>伺服器上找不到校準檔案：%1（%2）。</translation>
    </message>
    <message>
        <source>%1 lies on the logger volume %2: a logger&apos;s files are its own, and no file is saved or exported onto its volume.</source>
        <translation>%1 位於記錄器卷 %2 上：記錄器的檔案屬於它自己，不會向其卷儲存或匯出任何檔案。</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was renamed %3 since it was asked for, and gets nothing of it.</source>
        <translation>伺服器對記錄器 %2 的回覆 %1 已被捨棄：該記錄器在請求後已更名為 %3，不會獲得其任何內容。</translation>
    </message>
    <message>
        <source>%1 This download was saved beside it as %2.</source>
        <translation>%1 本次下載已儲存在其旁，名為 %2。</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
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
        <translation>對話框</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>無密碼</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>設定密碼</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>輸入新密碼</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>再次輸入新密碼</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>密碼最大長度: 16 個字元</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>此記錄器/檔案受密碼保護。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Logger %1 (%2)</source>
        <translation>記錄器 %1 (%2)</translation>
    </message>
    <message>
        <source>This password is not the right one.</source>
        <translation>此密碼不正確。</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Total Records:</source>
        <translation>總錄總數</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>電量</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>很高:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>低:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>很低:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程次數</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩餘行程次數</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>最大濕度:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高温度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最小濕度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>平均濕度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均活躍温度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效書簽:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程周期:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>參數内時間:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>啓動者:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止者:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>總結/統計</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>文件被建於:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>感測器序號:</translation>
    </message>
    <message>
        <source>EL</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>L</source>
        <translation>低</translation>
    </message>
    <message>
        <source>N</source>
        <translation>中</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>時間/日期 (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#記錄數</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>備註:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>濕度 ％R.H.</translation>
    </message>
    <message>
        <source>The logger PDF could not be drawn.</source>
        <translation>無法繪製記錄器PDF。</translation>
    </message>
    <message>
        <source>The logger PDF could not be written to %1.</source>
        <translation>無法將記錄器PDF寫入 %1。</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>警報（高/低於警報的時間）</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>報警狀態/統計</translation>
    </message>
    <message>
        <source>No logger PDF for this logger.</source>
        <translation>此記錄器沒有記錄器PDF。</translation>
    </message>
    <message>
        <source>Vorix Virus Heat Treat Protocol    File Created:</source>
        <translation>Vorix 病毒熱處理規程    檔案建立:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>品質報告                 檔案建立於:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏令時</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>處於延時開啟</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在記錄</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始計時</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>電池電量低</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>容量已滿</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#記錄已滿</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重新設置</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止計時</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多次使用</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>參數未設置</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>設備名稱</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>設備類型</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列號</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度單位</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>攝氏度 °C</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏度 °F</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度範圍</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>濕度範圍:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>取樣速率</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>延時開啓</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開啓 時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止 時間:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>軟體版本</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總數</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>超出參數.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未設置</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>校準到期:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>文件建立:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校準日期:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>此TakLcd在-40°C至+80°C範圍內的精度為+/-0.3°C (-40°F至+176°F範圍內為+/-0.6°F),解析度為0.01°C (°F),已在Vorix的校準室中校準。</translation>
    </message>
    <message>
        <source>This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>此TakLcd在-40°C至+80°C範圍內的精度為+/-0.3°C (-40°F至+176°F範圍內為+/-0.6°F),解析度為0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>此TakMu在-40°C至+80°C範圍內的精度為+/-0.3°C (-40°F至+176°F範圍內為+/-0.6°F),解析度為0.01°C (°F),已在Vorix的校準室中校準。</translation>
    </message>
    <message>
        <source>This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>此TakMu在-40°C至+80°C範圍內的精度為+/-0.3°C (-40°F至+176°F範圍內為+/-0.6°F),解析度為0.01°C (°F)。</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>參數 &amp; 配置</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>總結/統計                               文件被建於:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>所用參考裝置可溯源至美國國家標準與技術研究院 (NIST)。裝置:</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>可重複使用 內部溫度</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>可重複使用 溫度/濕度</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>可重複使用 外部溫度</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>一次性使用 內部溫度</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>可重複使用 內部溫度/濕度</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>可重複使用 智能記錄器</translation>
    </message>
    <message>
        <source>This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C (°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber.</source>
        <translation>此uJar的精度在-40°C至-10°C為+/-0.5°C,在-10°C至80°C為+/-0.3°C (-40°F至14°F為+/-0.9°F,14°F至176°F為+/-0.6°F),解析度為0.01°C (°F),已在Talverin記錄器校準室中完成溫度校準。</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been tested in the environmental chamber of Vorix.</source>
        <translation>此TakLcd在-40°C至+80°C範圍內的精度為+/-0.3°C (-40°F至+176°F範圍內為+/-0.6°F),解析度為0.01°C (°F),已在Vorix的環境試驗室中測試。</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>經過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>配置者:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>配置時間:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>此TakLcd在-40°C至+80°C範圍內的精度為+/-0.3°C (-40°F至+176°F範圍內為+/-0.6°F),解析度為0.01°C (°F)。</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>%1: no font of this computer prints these letters; the PDF shows &quot;%2&quot; for each.</source>
        <translation>%1：本電腦沒有字型能印出這些字母；PDF 以「%2」代替每一個。</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Production stopped: the user has no right to configure loggers.</source>
        <translation>生產已停止：使用者無權配置記錄器。</translation>
    </message>
    <message>
        <source>Production stopped: the user logged out.</source>
        <translation>生產已停止：使用者已登出。</translation>
    </message>
    <message>
        <source>Production stopped: the user was logged out automatically.</source>
        <translation>生產已停止：使用者已被自動登出。</translation>
    </message>
    <message>
        <source>Production log: ERROR, %1 was not configured. %2</source>
        <translation>生產記錄錯誤，%1 未被配置。%2</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>等待條碼序號 #</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>正在停止 %1...</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>儲存 VXL</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>儲存 %1</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>儲存記錄器的 PDF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>儲存 PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>儲存 JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>讀取感測器</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
此記錄器未被配置！！！</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>溫度錯誤 = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>濕度錯誤 = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>記錄器的日期和時間=%1
不正確：%2s。</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>檢查版本</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>升級韌體</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1 Logger=%2</source>
        <translation>記錄器類型錯誤。範本=%1 記錄器=%2</translation>
    </message>
    <message>
        <source>Load Template: %1</source>
        <translation>載入範本：%1</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>從伺服器取得校準調整設定</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>錯誤：找不到校準檔案...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>取得校準日期</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>配置記錄器</translation>
    </message>
    <message>
        <source>Reset the Logger</source>
        <translation>重置記錄器</translation>
    </message>
    <message>
        <source>Reset Logger...</source>
        <translation>正在重置記錄器...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>等待記錄器重新啟動...</translation>
    </message>
    <message>
        <source>Start Double Check...</source>
        <translation>開始複查...</translation>
    </message>
    <message>
        <source>Double Check (PDF) ERROR</source>
        <translation>複查 (PDF) 錯誤</translation>
    </message>
    <message>
        <source>Double Check (VXL) ERROR</source>
        <translation>複查 (VXL) 錯誤</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>關閉記錄器</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>錯誤...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>完成...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>韌體版本：錯誤 </translation>
    </message>
    <message>
        <source> OFF </source>
        <translation> 已關閉 </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> 複查：OK</translation>
    </message>
    <message>
        <source> Serial Number ERROR: no serial number is left for this month.</source>
        <translation> 序號錯誤：本月已無可用的序號。</translation>
    </message>
    <message>
        <source>ERROR... </source>
        <translation>錯誤... </translation>
    </message>
    <message>
        <source>The production folder %1 does not exist.</source>
        <translation>生產資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>The production folder %1 is not a folder.</source>
        <translation>生產資料夾 %1 不是資料夾。</translation>
    </message>
    <message>
        <source>The production log %1 cannot be written.</source>
        <translation>無法寫入生產記錄 %1。</translation>
    </message>
    <message>
        <source>No logger will be configured: %1</source>
        <translation>不會配置任何記錄器：%1</translation>
    </message>
    <message>
        <source>Production stopped</source>
        <translation>生產已停止</translation>
    </message>
    <message>
        <source>Logger removed at %1</source>
        <translation>記錄器在「%1」時被移除</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial</source>
        <translation>等待條碼序號</translation>
    </message>
    <message>
        <source>Logger Serial</source>
        <translation>記錄器序號</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>停止記錄器</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>儲存 TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>儲存 CSV</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>檢查時間</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>重新命名 VXL</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>載入範本</translation>
    </message>
    <message>
        <source>Get Calibration</source>
        <translation>取得校準</translation>
    </message>
    <message>
        <source>Reset Logger</source>
        <translation>重置記錄器</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>複查</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>檢查歷史記錄</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Production log: ERROR, the row of %1 was not written.</source>
        <translation>生產記錄錯誤，%1 的記錄列未被寫入。</translation>
    </message>
    <message>
        <source>No production folder is set (prodPath in the settings).</source>
        <translation>未設定生產資料夾（設定中的 prodPath）。</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time cannot be read: its PDF gives no creation time.</source>
        <translation>無法讀取記錄器的日期和時間：其 PDF 未提供建立時間。</translation>
    </message>
    <message>
        <source>Production of %1 ended: %2</source>
        <translation>%1 的生產已結束：%2</translation>
    </message>
    <message>
        <source>Production stopped: the Template tab was left.</source>
        <translation>生產已停止：已離開「範本」分頁。</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>逾時</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF gives no creation time</source>
        <translation>記錄器的 PDF 未提供建立時間</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>沒有序號</translation>
    </message>
    <message>
        <source>not set into the logger</source>
        <translation>未寫入記錄器</translation>
    </message>
    <message>
        <source>not run for the device name %1</source>
        <translation>未針對裝置名稱 %1 執行</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>找不到：%1</translation>
    </message>
    <message>
        <source>the logger was renamed %1 since it was asked for; its reply is dropped</source>
        <translation>記錄器在請求後已更名為 %1；其回覆已被捨棄</translation>
    </message>
    <message>
        <source>request given up</source>
        <translation>請求已放棄</translation>
    </message>
    <message>
        <source>no restart in time</source>
        <translation>未及時重新啟動</translation>
    </message>
    <message>
        <source>window refresh time-out</source>
        <translation>視窗更新逾時</translation>
    </message>
    <message>
        <source>%1: ERROR</source>
        <translation>%1：錯誤</translation>
    </message>
    <message>
        <source>%1 (formerly %2)</source>
        <translation>%1（原為 %2）</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常規</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>預設設定</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>主路徑</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>按以下方式建立子資料夾:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>日期 (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>時區:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;東部時間 - 安大略省和魁北克省 - 大部分地區&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>指定地點的目前時間:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>溫度單位:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV 分隔符:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel 小數點:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT 活化能 (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>開始按鈕延時 (秒)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>啟用聲音</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>停用自動升級</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>範本按鈕模塊</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>校準更新模塊</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>校準日期更新模塊</translation>
    </message>
    <message>
        <source>Unlock user maintenance mode</source>
        <translation>解鎖使用者維護模式</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR part 11</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>檢測到記錄器時</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>切換標籤頁</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>在檔案名稱中新增日期和時間。</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>儲存 VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>儲存 TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>儲存 CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>儲存 PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>開啟 PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>儲存 JPG</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>顏色/寬度/主題</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>曲線 #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>很高警報</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>高警報</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>低警報</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>很低警報</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>縮放至適合螢幕</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>顯示統計</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>顯示統計表</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>顯示圖例</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>序號 (多連結)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>線條樣式</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>填充樣式</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>資料選項:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>新增參數</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>新增警報</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>新增統計</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>新增資料</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>關閉顏色</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>彩色文字</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>彩色背景</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>多連結按日期和時間同步</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>多連結從第一條記錄同步</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF 顏色/寬度</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X &amp;&amp; Y 範圍</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>內部溫度</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>手動範圍</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>從圖表獲取範圍</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X 起點</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X 終點</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y 最大值 (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y 最小值 (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y 最大值 (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y 最小值 (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF 選項</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>在本應用程式生成的 PDF 中新增資料</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>建立後開啟 PDF</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>原始資料模式</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>內部 T=已調整 / 外部 T=原始</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>強制 LCD 開啟</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert 伺服器地址</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP 使用者名稱</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP 密碼</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>夏令時</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>指定地點的目前時間: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>夏令時</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>請重新啟動應用程式。</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 主路徑</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 校準路徑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>攝氏度</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏度</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>定位字元</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>The graph does not show %1: no range was taken from it.</source>
        <translation>圖表未顯示 %1：未從中取得任何範圍。</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: its report ranges were left as they were.</source>
        <translation>%1 已中斷連線或已關閉：其報告範圍保持不變。</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Internal T.</source>
        <translation>內部溫度</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>內部濕度 %R.H.</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>經過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>很高警報:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>很高警報前連續延時:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>很高警報前總延時:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>很高超出參數:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>高警報:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>高警報前連續延時:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>高警報前總延時:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>高超出參數:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>低警報:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>低警報前連續延時:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>低警報前總延時:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>低超出參數:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>很低警報:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>很低警報前連續延時:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>很低警報前總延時:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>很低超出參數:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>警報（高/低於警報的時間）</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>參數未設定</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>裝置名稱:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序號:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>時區:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>韌體版本:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程次數:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩餘行程次數:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>多次使用:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏度</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>攝氏度</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>溫度單位:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>濕度單位:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>溫度範圍:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>濕度範圍:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>電量:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>記錄總數:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>取樣速率:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>延時開啟:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開啟時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>記錄時長:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校準到期:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>參數與配置</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高溫度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低溫度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均溫度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>平均活躍溫度:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>定時開始</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>電量低</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>容量已滿</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>已達記錄數</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>定時停止</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>延時開啟中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在記錄</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效書簽:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>啟動方式:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方式:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程周期:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>參數內時間:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>下載時間:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>感測器序號:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校準日期:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>里程計:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>總結/統計</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏令時</translation>
    </message>
</context>
<context>
    <name>CTakLcd</name>
    <message>
        <source>New file...</source>
        <translation>新檔案...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>檔案建立時間:</translation>
    </message>
</context>
<context>
    <name>CTakLcdMu</name>
    <message>
        <source>New file...</source>
        <translation>新檔案...</translation>
    </message>
</context>
<context>
    <name>CTakMu</name>
    <message>
        <source>New file...</source>
        <translation>新檔案...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>檔案建立時間:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>圖片:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>範本:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>範本 #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 開啟檔案</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 開啟範本檔案</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>密碼至少需要 6 個字元，其中至少包含 1 個數字和 1 個大寫字母。</translation>
    </message>
    <message>
        <source>%1 is too large for a backup of the user folder.</source>
        <translation>%1 太大，不可能屬於使用者資料夾的備份。</translation>
    </message>
    <message>
        <source>The manifest (%1) is damaged.</source>
        <translation>清單 (%1) 已損壞。</translation>
    </message>
    <message>
        <source>%1 is not listed in the manifest.</source>
        <translation>%1 未列在清單中。</translation>
    </message>
    <message>
        <source>%1 differs from the copy the manifest lists: it was changed after the backup.</source>
        <translation>%1 與清單所列的副本不同：它在備份之後被更改過。</translation>
    </message>
    <message>
        <source>%1 is listed in the manifest but missing.</source>
        <translation>%1 列在清單中，但已缺失。</translation>
    </message>
    <message>
        <source>The checksum file (%1) is missing or cannot be read.</source>
        <translation>校驗和檔案 (%1) 缺失或無法讀取。</translation>
    </message>
    <message>
        <source>The files do not add up to the checksum in %1.</source>
        <translation>這些檔案與 %1 中的校驗和不符。</translation>
    </message>
    <message>
        <source>The backup holds no user file (%1).</source>
        <translation>該備份中沒有使用者檔案 (%1)。</translation>
    </message>
    <message>
        <source>The backup has no manifest (%1).</source>
        <translation>該備份沒有清單 (%1)。</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) cannot be read.</source>
        <translation>無法讀取此備份的使用者檔案 (%1)。</translation>
    </message>
    <message>
        <source>The files of the backup cannot be written into %1 (is the disk full?). The user folder keeps its earlier files: make room on the disk, then restore again.</source>
        <translation>無法將備份的檔案寫入 %1（磁碟已滿？）。使用者資料夾保留其原有檔案：請騰出磁碟空間，然後再次還原。</translation>
    </message>
    <message>
        <source>The user file cannot be written: %1
It keeps its earlier content; the last change to the users is not saved.</source>
        <translation>無法寫入使用者檔案: %1
檔案保留其原有內容；對使用者的最後一次更改未儲存。</translation>
    </message>
    <message>
        <source>Securing the stored passwords of the users...</source>
        <translation>正在保護已儲存的使用者密碼...</translation>
    </message>
    <message>
        <source>A backup cannot replace it: move it out of the folder, or choose another folder.</source>
        <translation>備份無法取代它:請將它移出資料夾,或選擇另一個資料夾。</translation>
    </message>
    <message>
        <source>%1 is marked read-only and is never replaced: make it writable, or move it out of the folder.</source>
        <translation>%1 為只讀，永遠不會被替換：請將其設為可寫，或將其移出該資料夾。</translation>
    </message>
    <message>
        <source>%1 would stay beside the new backup, and Restore would then refuse the folder: move it out of the folder, or back up into an empty folder.</source>
        <translation>%1 會留在新備份旁,之後還原將拒絕該資料夾:請將它移出資料夾,或備份到空資料夾。</translation>
    </message>
    <message>
        <source>The checksum file (%1) is damaged.</source>
        <translation>校驗和檔案 (%1) 已損壞。</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) holds no administrator who can log in.</source>
        <translation>此備份的使用者檔案 (%1) 中沒有可登入的管理員。</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>使用者管理 - 新密碼。
請輸入舊密碼，並輸入兩次新密碼。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>舊密碼:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密碼:</translation>
    </message>
    <message>
        <source>The old password is not right: type it first, then the new one.</source>
        <translation>舊密碼不正確：請先輸入舊密碼，再輸入新密碼。</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>使用者管理登入</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
</context>
<context>
    <name>CalibrationActs</name>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>%1 的校準錯誤: %2 個點，記錄器最多只能儲存 %3 個。</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>將校準設定到記錄器: </translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the logger during the next configuration.</source>
        <translation>已下載新的校準係數，將在下次配置時傳輸到記錄器中。</translation>
    </message>
    <message>
        <source>Logger: %1</source>
        <translation>記錄器：%1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uJar during the next configuration.
</source>
        <translation>已下載新的校準係數，將在下次配置時傳輸到 uJar 中。
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>新的校準日期為: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>校準到期日期為: %1</translation>
    </message>
    <message>
        <source>%1 is not the logger shown: nothing was configured.</source>
        <translation>%1 不是目前顯示的記錄器：未進行任何配置。</translation>
    </message>
    <message>
        <source>The logger %1 is no longer connected: nothing was written to it.</source>
        <translation>記錄器 %1 已不再連接：未寫入任何內容。</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>新的校準係數將在下次配置時傳輸到記錄器中。</translation>
    </message>
    <message>
        <source>%1 was disconnected, closed or read afresh after its dates were sent: its certificate was not asked for and nothing was configured.</source>
        <translation>%1 在其日期送出後已斷開連接、已關閉或已重新讀取：未請求其校準證書，也未進行任何配置。</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; no dates were sent</source>
        <translation>%1 不是已連接的記錄器；未傳送任何日期</translation>
    </message>
    <message>
        <source>%1 was renamed %2 after its dates were sent: the certificate of %1 was not asked for and nothing was configured.</source>
        <translation>%1 在其日期送出後已更名為 %2：未請求 %1 的校準證書，也未進行任何配置。</translation>
    </message>
</context>
<context>
    <name>CalibrationTab</name>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>啟用調整</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>校準點 (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>獲取</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>獲取、設定和配置</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校準日期:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校準到期:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>點數:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>校準資訊</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF 報告</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>AutoSync</source>
        <translation>自動同步</translation>
    </message>
    <message>
        <source>1st Cal.</source>
        <translation>首次校準</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Vxw Path:</source>
        <translation>Vxw 路徑:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>溫度參考檔案:</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>濕度參考檔案:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF 路徑:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>穩定度 +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>點數:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>精度 +/-(°C)</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>溫度路徑:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>濕度路徑:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>最終路徑:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>資料記錄器</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>從伺服器獲取校準檔案: </translation>
    </message>
    <message>
        <source>The calibration file could not be saved in: </source>
        <translation>無法將校準檔案儲存到: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 開啟校準檔案</translation>
    </message>
    <message>
        <source>The calibration file could not be read: </source>
        <translation>無法讀取校準檔案: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>清除記錄器中的校準: </translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 記錄器校準路徑</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 校準報告 PDF 路徑</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 開啟參考校準檔案</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>配置/警報</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>內部溫度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>數值</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>內部濕度</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>取樣速率</translation>
    </message>
    <message>
        <source>Logging interval: at most one day (01d 00h00m00s)</source>
        <translation>記錄間隔：最多一天 (01d 00h00m00s)</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>自動開始時間</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>自動停止時間</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>手動延時開始</translation>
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
        <translation>記錄時長</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>按溫度自動開始</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>延時</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>啟用停止按鈕</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>啟用手動重新啟動</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>按需 LED</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD 選單</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度聲明</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>手動重置警報</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常規設定</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質報告</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>校準證書</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>更新校準日期</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>目前行程</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>最大行程 (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校準日期:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校準到期:</translation>
    </message>
</context>
<context>
    <name>ConfigFormLook</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度聲明</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校準報告</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>電量低</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>已無可用行程。</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>內部溫度</translation>
    </message>
</context>
<context>
    <name>ConfigTab</name>
    <message>
        <source>The logging interval is at most one day: it was set to one day.</source>
        <translation>記錄間隔最多為一天：已設為一天。</translation>
    </message>
</context>
<context>
    <name>ConfigureRun</name>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>請注意，您選擇的開始選項可能發生在到達自動停止時間之後，而自動停止時間會結束記錄。</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>自動開始時間已過。</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>自動停止時間已過。</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>配置記錄器: </translation>
    </message>
    <message>
        <source>keeping the logger PDF</source>
        <translation>保留記錄器 PDF</translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>配置失敗: </translation>
    </message>
    <message>
        <source>writing the logger PDF</source>
        <translation>寫入記錄器 PDF</translation>
    </message>
    <message>
        <source>reading the logger PDF</source>
        <translation>讀取記錄器 PDF</translation>
    </message>
    <message>
        <source>preparing the logger PDF</source>
        <translation>準備記錄器 PDF</translation>
    </message>
    <message>
        <source>the logger&apos;s volume has no folder %1</source>
        <translation>記錄器的卷中沒有資料夾 %1</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>設定時鐘</translation>
    </message>
    <message>
        <source>writing the configuration</source>
        <translation>寫入配置</translation>
    </message>
    <message>
        <source>copying the logger PDF</source>
        <translation>複製記錄器 PDF</translation>
    </message>
    <message>
        <source>sending the logger commands</source>
        <translation>發送記錄器命令</translation>
    </message>
    <message>
        <source>turning the logger off</source>
        <translation>關閉記錄器</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; nothing was written</source>
        <translation>%1 不是已連接的記錄器；未寫入任何內容</translation>
    </message>
    <message>
        <source>%1 was not configured: the configuration of %2 is still running. Configure it again once that has ended.</source>
        <translation>%1 未配置：%2 的配置仍在進行中。請在其結束後再次配置。</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
</context>
<context>
    <name>DebugTab</name>
    <message>
        <source>Debug</source>
        <translation>調試</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>同步時間</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>建立 PDF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>儲存 PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>檢查升級</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>建立聲明</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>儲存所有檔案</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>序號:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>從配置獲取</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>批次聲明</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>從 VXL 建立聲明</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>批次聲明</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質報告</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>熱處理報告</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>檢查 CSV</translation>
    </message>
    <message>
        <source>No file written: the serial &quot;%1&quot; gives no file name.</source>
        <translation>未寫入檔案: 序號 &quot;%1&quot; 無法生成檔案名稱。</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
</context>
<context>
    <name>FieldTextValidator</name>
    <message numerus="yes">
        <source>The field holds %n letters.</source>
        <translation>
            <numerusform>此欄位可容納 %n 個字母。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Letters left: %n.</source>
        <translation>
            <numerusform>尚餘 %n 個字母。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The field holds %n bytes.</source>
        <translation>
            <numerusform>此欄位可容納 %n 個位元組。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes left: %n.</source>
        <translation>
            <numerusform>尚餘 %n 個位元組。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n Latin letters (the Latin-1 set: A-Z, digits and Western European accented letters).</source>
        <translation>
            <numerusform>此欄位可容納 %n 個拉丁字母（Latin-1 字元集：A-Z、數字及西歐帶重音字母）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n bytes of text: a letter takes one to four.</source>
        <translation>
            <numerusform>此欄位可容納 %n 個位元組的文字：每個字母佔一至四個位元組。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n letters, each with its marks.</source>
        <translation>
            <numerusform>此欄位可容納 %n 個字母，每個字母連同其附加符號。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not a Latin-1 letter.</source>
        <translation>「%1」（%2）不是 Latin-1 字母。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is printed by no font of this computer.</source>
        <translation>這台電腦沒有能列印「%1」（%2）的字型。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is left out with the rest of its word after &quot;%3&quot; (%4).</source>
        <translation>「%1」（%2）已略去，因為同一個詞中的「%3」（%4）未被接受。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) does not fit.</source>
        <translation>「%1」（%2）放不下。</translation>
    </message>
    <message>
        <source>Left out: &quot;%1&quot; (%2).</source>
        <translation>已略去：「%1」（%2）。</translation>
    </message>
</context>
<context>
    <name>GraphTab</name>
    <message>
        <source>Graph</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>新增/編輯文字</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>重新評估</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>儲存並更新資料</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>縮放至適合螢幕</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>重設縮放</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>顯示統計</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>顯示圖例</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>顯示統計表</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>擷取圖表</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>將圖表範圍設為溫度PDF</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>將圖表範圍設為濕度PDF</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>設定報告開始</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>設定報告結束</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>複製圖表到剪貼簿。</translation>
    </message>
</context>
<context>
    <name>ImageField</name>
    <message>
        <source>alarm level</source>
        <translation>警報值</translation>
    </message>
    <message>
        <source>alarm delay</source>
        <translation>警報延時</translation>
    </message>
    <message>
        <source>alarm total time</source>
        <translation>警報累計時間</translation>
    </message>
    <message>
        <source>alarm and calibration switches</source>
        <translation>警報與校準開關</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>位元組 %1</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>calibration date</source>
        <translation>校準日期</translation>
    </message>
    <message>
        <source>calibration due date</source>
        <translation>校準到期日</translation>
    </message>
    <message>
        <source>start and stop options</source>
        <translation>開始與停止選項</translation>
    </message>
    <message>
        <source>options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>recording interval</source>
        <translation>記錄間隔</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>延時開啟</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>延時停止</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>停止時間</translation>
    </message>
    <message>
        <source>start temperature delay</source>
        <translation>開始溫度延時</translation>
    </message>
    <message>
        <source>start temperature</source>
        <translation>開始溫度</translation>
    </message>
</context>
<context>
    <name>JournalNotice</name>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but this installation cannot prove that it wrote it (its key was lost, or another installation wrote it).</source>
        <translation>%1 記載了一次被中斷的本程式檔案寫入，但本安裝無法證明是它寫入的（其金鑰已遺失，或由另一個安裝寫入）。</translation>
    </message>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but the files it names were changed since.</source>
        <translation>%1 記載了一次被中斷的本程式檔案寫入，但其所列的檔案此後已被更改。</translation>
    </message>
    <message>
        <source>%1 bears the name of a journal of this program, but it is none that this program can follow.</source>
        <translation>%1 帶有本程式日誌的名稱，但它不是本程式能夠遵循的日誌。</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its earlier content.</source>
        <translation>%1 曾經遺失：已從儲存其先前內容的 %2 放回。</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its new content.</source>
        <translation>%1 曾經遺失：已從儲存其新內容的 %2 放回。</translation>
    </message>
    <message>
        <source>The earlier content of %1 is kept in %2.</source>
        <translation>%1 的先前內容儲存在 %2 中。</translation>
    </message>
    <message>
        <source>Nothing was changed: the journal and every temporary file beside it were kept.</source>
        <translation>未作任何更改：日誌及其旁邊的所有暫存檔案均已保留。</translation>
    </message>
    <message>
        <source>Nothing else was changed: the journal and the other temporary files beside it were kept.</source>
        <translation>未作其他更改：日誌及其旁邊的其他暫存檔案均已保留。</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is.</source>
        <translation>%1 在寫入中斷後已被更改，已保持原樣。</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is; the copy that write was to put in its place is kept in %2.</source>
        <translation>%1 在寫入中斷後已被更改，已保持原樣；該次寫入原本要放到其位置的副本儲存在 %2 中。</translation>
    </message>
    <message>
        <source>%1 More journals that are not followed were found and left alone: %2.</source>
        <translation>%1 另外還發現了不予執行的日誌，均保持原樣：%2。</translation>
    </message>
    <message>
        <source>Its files were not looked at: the journals of its folder that this installation cannot prove its own took all the time the folder may take.</source>
        <translation>未查看其檔案：其資料夾中本安裝無法證明為自己所寫的日誌已用完該資料夾可用的全部時間。</translation>
    </message>
    <message>
        <source>%1 is missing: no copy of it would make the files of the write all earlier or all new, so it was not put back.</source>
        <translation>%1 遺失：沒有任何副本能使該次寫入的檔案全部為先前內容或全部為新內容，因此未予放回。</translation>
    </message>
    <message>
        <source>The new content of %1 is kept in %2.</source>
        <translation>%1 的新內容儲存在 %2 中。</translation>
    </message>
    <message>
        <source>%1 holds the earlier content of a file of this program whose write was cut short, but no journal names it (the journal was removed): the files of that write may be a mix of earlier and new ones.</source>
        <translation>%1 儲存著本程式某個檔案的早先內容，該檔案的寫入被中斷，但沒有日誌提到它（日誌已被刪除）：該次寫入的檔案可能是早先檔案與新檔案的混合。</translation>
    </message>
    <message>
        <source>Nothing was changed: every temporary file beside it was kept.</source>
        <translation>未作任何更改：旁邊的每個臨時檔案都已保留。</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>The logger PDF could not be read.</source>
        <translation>無法讀取記錄器PDF。</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders as written.</source>
        <translation>記錄器PDF未包含寫入時的佔位符。</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders: the %1 &quot;%2&quot; reads as one.</source>
        <translation>記錄儀PDF不含其佔位符：%1 &quot;%2&quot; 被讀作佔位符。</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>The logger PDF could not be written.</source>
        <translation>無法寫入記錄器PDF。</translation>
    </message>
</context>
<context>
    <name>LoginGate</name>
    <message>
        <source>You will be logged out when the firmware upgrade has ended.</source>
        <translation>韌體升級結束後，您將被登出。</translation>
    </message>
    <message>
        <source>You will be logged out when the logger&apos;s configuration has ended.</source>
        <translation>記錄器的配置結束後，您將被登出。</translation>
    </message>
    <message>
        <source>You will be logged out when the production has finished the logger in hand.</source>
        <translation>生產完成目前的記錄器後，您將被登出。</translation>
    </message>
    <message>
        <source>The user file ended early: %1 of the users it counts are missing.
Check the list of users; a backup of the user folder can bring missing ones back.</source>
        <translation>使用者檔案提前結束：其計數中有 %1 個使用者缺失。
請檢查使用者列表；使用者資料夾的備份可以找回缺失的使用者。</translation>
    </message>
    <message>
        <source>Type the old password, then the new one twice, the same both times.</source>
        <translation>請輸入舊密碼，再輸入兩次相同的新密碼。</translation>
    </message>
    <message>
        <source>The new password must differ from the previous one.</source>
        <translation>新密碼必須與舊密碼不同。</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 使用者: %3 (#%4)</translation>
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
        <translation>主頁</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>重新評估</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>儲存 PDF</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>記錄器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>幫助</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>資料記錄器/檔案</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序號</translation>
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
        <translation>另存為...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>裝置列表</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>調試</translation>
    </message>
    <message>
        <source>TakLcd</source>
        <translation>TakLcd</translation>
    </message>
    <message>
        <source>Create new TakLcd file</source>
        <translation>建立新的 TakLcd 檔案</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Create new Tor file</source>
        <translation>建立新的 Tor 檔案</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>載入範本</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>偏好設定...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>儲存文字</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>儲存文字檔案</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>儲存 Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>儲存 Excel 檔案</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>儲存 PDF 檔案</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>韌體</translation>
    </message>
    <message>
        <source>uJar</source>
        <translation>uJar</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>關閉此檔案</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>關閉所有檔案</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>使用者指南</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>編程記錄器</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校準報告</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>獲取校準日期</translation>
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
        <translation>建立新的 Tak 檔案</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>設定所有校準調整</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>重置所有校準調整</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>設定所有首次校準</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>重置所有首次校準</translation>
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
        <translation>從雲端獲取校準</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>開啟校準檔案</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>生產標籤頁</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>批次匯出 Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>批次匯出文字</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>批次匯出 PDF</translation>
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
        <translation>使用者/管理員備份</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>使用者/管理員還原</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Pendra</source>
        <translation>Pendra</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>此主路徑不存在: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>就緒，請斷開記錄器: </translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to the logger.</source>
        <translation>無法將 %1 複製到記錄器。</translation>
    </message>
    <message>
        <source>Could not set the logger&apos;s clock.</source>
        <translation>無法設定記錄器的時鐘。</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: nothing was written to it.</source>
        <translation>%1 已斷開連接或已關閉：未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1: these fields changed meanwhile and keep their new value; what you entered in them was not written: %2</source>
        <translation>%1:這些欄位在此期間已變更並保留其新值;您在其中輸入的內容未被寫入:%2</translation>
    </message>
    <message>
        <source>The settings store held damaged values for these preferences; their defaults were taken:
%1</source>
        <translation>設定存儲中以下偏好設定的值已損壞；已採用其預設值：
%1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>有新版本可用: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>是否進行此升級？</translation>
    </message>
    <message>
        <source>To upgrade to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start an upgrade itself.</source>
        <translation>若要升級到版本 %1，請從您的發行版套件或本專案的發行版本安裝。本程式不會自行下載或啟動升級。</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: %2 is shown now.</source>
        <translation>%1 已斷開連接或已關閉：現在顯示 %2。</translation>
    </message>
    <message>
        <source>The settings store %1 cannot be written (is its disk full?). These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>無法寫入設定儲存 %1（磁碟已滿？）。以下偏好設定未被儲存，下次啟動時將不會存在：
%2</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: neither updates nor the calibration certificates of the loggers plugged can be fetched. To work without the server, tick %2.</source>
        <translation>無法連接伺服器 %1：既無法獲取更新，也無法獲取已連接記錄器的校準證書。若要在沒有伺服器的情況下工作，請勾選 %2。</translation>
    </message>
    <message>
        <source>The settings store %1 would hold more than the 1 MB that is read of it (other programs&apos; keys fill it), and keeps its earlier content. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>設定儲存 %1 將超過讀取它時的 1 MB 上限（其他程式的鍵值佔滿了它），因此保留其原有內容。以下偏好設定未被儲存，下次啟動時將不會存在：
%2</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>設定儲存 %1 既無法讀取，也無法移到一旁。以下偏好設定未被儲存，下次啟動時將不會存在：
%2</translation>
    </message>
    <message>
        <source>The server offers version %1, older than this version %2.
Do you want to change to the older version?</source>
        <translation>伺服器提供的版本 %1 比本版本 %2 舊。
您要變更為舊版本嗎？</translation>
    </message>
    <message>
        <source>To change to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start another version itself.</source>
        <translation>若要變更為版本 %1，請從您的發行版套件或本專案的發行版本安裝。本程式不會自行下載或啟動其他版本。</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved: %2</source>
        <translation>%1 的此次下載資料均未儲存: %2</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved. Choose another folder as &quot;%2&quot; in %3, or connect the drive that holds this one; then save the download with %4.</source>
        <translation>%1 的此次下載資料均未儲存。請在 %3 中將另一個資料夾設為&quot;%2&quot;，或連接存放該資料夾的驅動器；然後用 %4 儲存此次下載。</translation>
    </message>
    <message>
        <source>%1 is shown now in place of %2.</source>
        <translation>現在顯示 %1，取代 %2。</translation>
    </message>
</context>
<context>
    <name>OpenActs</name>
    <message>
        <source>%1 File Open</source>
        <translation>%1 開啟檔案</translation>
    </message>
    <message>
        <source>The template %1 is for model %2, but %3 is model %4: nothing was loaded.</source>
        <translation>範本 %1 適用於型號 %2，但 %3 是型號 %4：未載入任何內容。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>A logger is being configured: no template was loaded into %1.</source>
        <translation>正在配置記錄器：未將範本載入 %1。</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>未開啟：%1</translation>
    </message>
    <message>
        <source>Nothing was loaded: %1</source>
        <translation>未載入任何內容：%1</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Production</source>
        <translation>生產</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>批次生產</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>生產路徑</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>裝置類型:</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>啟用條碼閱讀器</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>停止記錄器</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>儲存 VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>儲存 TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>儲存 CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>儲存 PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>儲存記錄器的 PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>儲存 JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>檢查韌體版本</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>獲取</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>讀取感測器 (最小/最大, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>檢查日期和時間 &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>關閉記錄器</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>清除校準</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>從伺服器獲取校準</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度聲明</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>重命名 VXL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>複查</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>檢查歷史</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>配置記錄器</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>升級韌體</translation>
    </message>
    <message>
        <source>Not available: no production history or rename list is kept.</source>
        <translation>不可用: 未儲存生產歷史或重命名列表。</translation>
    </message>
    <message>
        <source>Serial Number ERROR: no serial number is left for this month.</source>
        <translation>序號錯誤 (ERROR): 本月已無可用的序號。</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 開啟檔案</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 主路徑</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 開啟範本檔案</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>%1 holds the program&apos;s own files (users, audit trail, settings or a backup of them): no file is saved or exported there.</source>
        <translation>%1 存放本程式自己的檔案(使用者、審計追蹤、設定或其備份):不會在此儲存或匯出任何檔案。</translation>
    </message>
    <message>
        <source>%1 holds other files. A backup goes into an empty folder of its own (or the folder of an earlier backup): no file is saved into a backup&apos;s folder afterwards.</source>
        <translation>%1 存放其他檔案。備份應放入專用的空資料夾(或先前備份的資料夾):之後不會再有檔案儲存到備份的資料夾。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>External Temperature</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>內部溫度</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>內部濕度 (%RH)</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期和時間</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>溫度 (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>濕度 (%RH)</translation>
    </message>
</context>
<context>
    <name>ReadingText</name>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is never followed.</source>
        <translation>%1 是符號連結,永不追蹤。</translation>
    </message>
    <message>
        <source>%1 is a FIFO, a socket or a device, which is never read.</source>
        <translation>%1 是 FIFO、通訊端或裝置,永不讀取。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 是資料夾,而不是檔案。</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 是檔案，不是資料夾。</translation>
    </message>
    <message>
        <source>%1 is larger than any file of its kind.</source>
        <translation>%1 大於同類的任何檔案。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>無法讀取 %1。</translation>
    </message>
    <message>
        <source>%1 cannot be reached: a folder on its way is none (a file, a link that leads nowhere or a loop of links stands there).</source>
        <translation>無法存取 %1:路徑上的某個資料夾並非資料夾(該處是檔案、不指向任何位置的連結或連結迴圈)。</translation>
    </message>
    <message>
        <source>%1 was not read: the reading was stopped.</source>
        <translation>%1 未被讀取:讀取已停止。</translation>
    </message>
</context>
<context>
    <name>ReassessmentGroup</name>
    <message>
        <source>%1 does not hold the recording of %2: it was not read.</source>
        <translation>%1 不包含 %2 的記錄：未讀取該檔案。</translation>
    </message>
    <message>
        <source>The recording of %1 was not read again: %2 no longer holds it.</source>
        <translation>未重新讀取 %1 的記錄：%2 已不再包含該記錄。</translation>
    </message>
    <message>
        <source>%1 holds no readings: there is nothing to reassess.</source>
        <translation>%1 沒有讀數：沒有可重新評估的內容。</translation>
    </message>
</context>
<context>
    <name>SaveActs</name>
    <message>
        <source>the folder does not exist</source>
        <translation>資料夾不存在</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>資料夾不可寫</translation>
    </message>
    <message>
        <source>the name is a symbolic link, which is never followed</source>
        <translation>該名稱是符號連結，程式從不跟隨</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>檔案為只讀</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>無法寫入檔案</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>已儲存:</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1: %2</translation>
    </message>
    <message>
        <source>every copy of this name is taken</source>
        <translation>此名稱的所有副本均已佔用</translation>
    </message>
    <message>
        <source>(%1 holds another recording and was kept)</source>
        <translation>（%1 儲存另一段記錄，已予保留）</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;文字檔案 (*.txt);;Excel 檔案 (*.csv);;PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 檔案另存為...</translation>
    </message>
    <message>
        <source>the selection changed meanwhile: %1 was disconnected, closed or read afresh</source>
        <translation>選取的項目在此期間已變更：%1 已斷開連接、已關閉或已重新讀取</translation>
    </message>
    <message>
        <source>no file of this type can be written</source>
        <translation>無法寫入此類型的檔案</translation>
    </message>
    <message>
        <source>No PDF viewer could be started for %1</source>
        <translation>無法為 %1 啟動 PDF 查看器</translation>
    </message>
    <message>
        <source>%1 holds this recording already: nothing was written.</source>
        <translation>%1 已儲存此記錄：未寫入任何內容。</translation>
    </message>
    <message>
        <source>(%1 holds this recording with a note or a configuration of its own and was kept)</source>
        <translation>（%1 儲存此記錄並帶有其自己的備註或設定，已予保留）</translation>
    </message>
    <message>
        <source>it changed since it was opened (it holds another recording, or a note of its own) and was kept as it is. File &gt; Save saves the note with this recording into the output folder.</source>
        <translation>它自開啟以來已被更改（它包含另一段記錄或自己的註釋），已按原樣保留。檔案 &gt; 儲存 會將註釋與此記錄一起儲存到輸出資料夾。</translation>
    </message>
    <message>
        <source>(%1 It was left as it is.)</source>
        <translation>（%1 已原樣保留。）</translation>
    </message>
</context>
<context>
    <name>SecondInstance</name>
    <message>
        <source>Talverin Manager is already running.</source>
        <translation>Talverin Manager 已在執行。</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created, as its folder may not be written to.</source>
        <translation>Talverin Manager 無法啟動：無法建立其鎖定檔案 %1，因為其所在資料夾不可寫入。</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created or written. Check that the disk is not full and that its folder exists.</source>
        <translation>Talverin Manager 無法啟動：無法建立或寫入其鎖定檔案 %1。請檢查磁碟是否已滿，以及其所在資料夾是否存在。</translation>
    </message>
</context>
<context>
    <name>ServerAnswer</name>
    <message>
        <source>no answer</source>
        <translation>沒有回應</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>連線被拒絕</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP 狀態 %1</translation>
    </message>
    <message>
        <source>HTTP status %1, not what was asked for</source>
        <translation>HTTP 狀態 %1，但不是所要求的內容</translation>
    </message>
    <message>
        <source>no HTTP reply</source>
        <translation>不是 HTTP 回覆</translation>
    </message>
    <message>
        <source>reply broken off</source>
        <translation>回覆中途中斷</translation>
    </message>
    <message>
        <source>reply larger than %1 KB</source>
        <translation>回覆大於 %1 KB</translation>
    </message>
    <message>
        <source>reply unreadable</source>
        <translation>回覆無法讀取</translation>
    </message>
    <message>
        <source>reply not in time</source>
        <translation>回覆未及時送達</translation>
    </message>
</context>
<context>
    <name>ShortDataFile</name>
    <message>
        <source>%1 is shorter than any %2 data file (%3 bytes, where every one holds at least %4): it may be damaged.</source>
        <translation>%1 比任何 %2 資料檔案都短（%3 個位元組，而每個資料檔案至少有 %4 個位元組）：檔案可能已損壞。</translation>
    </message>
</context>
<context>
    <name>TemplateTab</name>
    <message>
        <source>Template</source>
        <translation>範本</translation>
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
        <translation>管理</translation>
    </message>
    <message>
        <source>The template file cannot be read: %1</source>
        <translation>無法讀取範本檔案: %1</translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>就緒：請連接 %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>就緒：請連接記錄器...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>請選擇範本</translation>
    </message>
    <message>
        <source>A template button configures loggers: %1</source>
        <translation>範本按鈕會配置記錄器：%1</translation>
    </message>
</context>
<context>
    <name>UserFolderBackup</name>
    <message>
        <source>Restore: name and password of an administrator of the backup</source>
        <translation>還原：備份中一位管理員的使用者名稱和密碼</translation>
    </message>
    <message>
        <source>No administrator of the backup was given.</source>
        <translation>未提供備份的管理員。</translation>
    </message>
    <message>
        <source>%1 is not an active administrator of this backup, or the password is wrong.
Only an administrator of the backup may restore it here: ask one to give their name and password.</source>
        <translation>%1 不是此備份中的有效管理員，或密碼錯誤。
此處只有備份的管理員可以還原：請一位管理員輸入其使用者名稱和密碼。</translation>
    </message>
    <message>
        <source>The user file cannot be read. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>無法讀取使用者檔案。已保留為:
%1
在管理員還原使用者資料夾的備份之前,任何人都無法登入。</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>還原備份...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 備份目標路徑</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>備份失敗。
錯誤</translation>
    </message>
    <message>
        <source>Backup cancelled.
No backup was written into %1.</source>
        <translation>備份已取消。
沒有備份寫入 %1。</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>備份完成。
%1
成功</translation>
    </message>
    <message>
        <source>The folder keeps its earlier files. Check that it may be written to and that the disk is not full.</source>
        <translation>該資料夾保留其原有檔案。請檢查該資料夾是否可寫入，以及磁碟是否已滿。</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 還原路徑</translation>
    </message>
    <message>
        <source>Restore cancelled.
Nothing was restored.</source>
        <translation>還原已取消。
沒有還原任何內容。</translation>
    </message>
    <message>
        <source>This backup has no manifest: its files cannot be checked. Restore anyway?</source>
        <translation>此備份沒有清單檔:無法檢查其檔案。仍要還原嗎?</translation>
    </message>
    <message>
        <source>Choose another backup: a folder this program wrote, with its files as they were written.</source>
        <translation>請選擇另一個備份：由本程式寫入、檔案未經更改的資料夾。</translation>
    </message>
    <message>
        <source>Restore Failed.</source>
        <translation>還原失敗。</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success</source>
        <translation>還原完成。
%1
成功</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>請重新啟動應用程式...</translation>
    </message>
    <message>
        <source>The users cannot be read: %1
Nobody can log in until %2 is the folder that holds them.</source>
        <translation>無法讀取使用者:%1
在 %2 成為存放使用者的資料夾之前,任何人都無法登入。</translation>
    </message>
    <message>
        <source>The backup was written into %1, but its check was cancelled: whether Restore takes it is not known.</source>
        <translation>備份已寫入 %1,但其檢查已取消:不確定還原是否接受它。</translation>
    </message>
    <message>
        <source>The backup was written into %1, but Restore would refuse it: %2</source>
        <translation>備份已寫入 %1,但還原將拒絕它:%2</translation>
    </message>
    <message>
        <source>The user file holds no administrator who can log in, so nobody could manage the users. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>使用者檔案中沒有可登入的管理員,因此無人能管理使用者。已保留為:
%1
在管理員還原使用者資料夾的備份之前,任何人都無法登入。</translation>
    </message>
    <message>
        <source>The user file is missing, and its copy could not be put back in its place:
%1
Nobody can log in until it is put back (check that the user folder may be written to, then start again) or an administrator restores a backup of the user folder.</source>
        <translation>使用者檔案遺失,且其副本無法放回原位:
%1
在副本放回之前(請檢查使用者資料夾是否可寫入,然後重新啟動),或在管理員還原使用者資料夾的備份之前,無人能登入。</translation>
    </message>
</context>
<context>
    <name>UsersTab</name>
    <message>
        <source>User / Admin</source>
        <translation>使用者/管理員</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>名:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>姓:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>密碼至少需要 6 個字元，其中至少包含 1 個數字和 1 個大寫字母。</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>再次輸入密碼:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>員工 ID:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>帳戶到期:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>密碼有效期 (天):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>存取級別:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>查看者</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>啟用?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>密碼過期後，可由以下人員解鎖帳戶:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常規</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>自動登出前的超時 (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>在審計追蹤中新增訊息</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>審計追蹤</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>警告！

密碼錯誤，請重試...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>此使用者名稱已被使用: </translation>
    </message>
    <message>
        <source>The last administrator who can log in must stay one.</source>
        <translation>最後一個可登入的管理員必須保持管理員身份。</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be deactivated.</source>
        <translation>無法停用最後一個可登入的管理員。</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be removed.</source>
        <translation>無法刪除最後一個可登入的管理員。</translation>
    </message>
    <message>
        <source>The user who is logged in cannot be removed.</source>
        <translation>無法刪除目前已登入的使用者。</translation>
    </message>
    <message>
        <source>The automatic logout needs a time of at least 1 minute.</source>
        <translation>自動登出時間至少需要 1 分鐘。</translation>
    </message>
    <message>
        <source>(The first %1 bytes of this day are not shown here; the whole trail is in %2)</source>
        <translation>(此日的前 %1 個位元組未在此顯示;完整記錄位於 %2)</translation>
    </message>
    <message>
        <source>The account cannot end at %1: that time has passed. It still ends at %2.</source>
        <translation>帳戶不能在 %1 結束：該時間已過。帳戶仍於 %2 結束。</translation>
    </message>
    <message>
        <source>A user keeps at least one access level, so %1 stays ticked. Tick the level the user is to have first, then untick %1.</source>
        <translation>使用者至少保留一個存取級別，因此 %1 保持勾選。請先勾選該使用者應有的級別，再取消勾選 %1。</translation>
    </message>
</context>
</TS>
