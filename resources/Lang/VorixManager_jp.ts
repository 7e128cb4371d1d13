<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AccessRights</name>
    <message>
        <source>Nobody is logged in.</source>
        <translation>ログインしているユーザーがいません。</translation>
    </message>
    <message>
        <source>Your access level does not allow opening or closing files.</source>
        <translation>お使いのアクセスレベルではファイルを開いたり閉じたりできません。</translation>
    </message>
    <message>
        <source>Your access level does not allow saving files.</source>
        <translation>お使いのアクセスレベルではファイルを保存できません。</translation>
    </message>
    <message>
        <source>Your access level does not allow exporting files.</source>
        <translation>お使いのアクセスレベルではファイルをエクスポートできません。</translation>
    </message>
    <message>
        <source>Your access level does not allow configuring loggers.</source>
        <translation>お使いのアクセスレベルではロガーを設定できません。</translation>
    </message>
    <message>
        <source>This needs the administrator access level.</source>
        <translation>この操作には管理者のアクセスレベルが必要です。</translation>
    </message>
</context>
<context>
    <name>AlarmOrder</name>
    <message>
        <source>the alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5)</source>
        <translation>%1 のアラームレベルの順序が正しくありません: %2 (%3) は %4 (%5) より上でなければなりません</translation>
    </message>
</context>
<context>
    <name>AuditTrail</name>
    <message>
        <source>The audit trail cannot be written: %1</source>
        <translation>監査証跡に書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>BackupFolderWait</name>
    <message>
        <source>Reading the backup folder...</source>
        <translation>バックアップフォルダーを読み込んでいます...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Monaco&apos;; font-size:12pt;&quot;&gt;1.05.24 - 10/07/2017: 最初の公開版: TakLcdロガーのダウンロード、グラフ、データ表&lt;br /&gt;1.05.27 - 10/21/2017: テキストとCSVのエクスポート、区切り文字と小数点記号を設定で指定&lt;br /&gt;1.05.30 - 11/04/2017: 概要、グラフ、統計データ付きのPDFデータレポート&lt;br /&gt;1.05.33 - 11/18/2017: TakLcdMuロガー: 湿度曲線とアラーム&lt;br /&gt;1.05.36 - 12/02/2017: 複数のロガーを同時に扱う装置一覧&lt;br /&gt;1.06.01 - 12/16/2017: 統計データに平均動態温度を追加&lt;br /&gt;1.06.04 - 12/30/2017: ダウンロードしたロガーの自動保存&lt;br /&gt;1.06.07 - 01/13/2018: 設定タブ: 開始と停止のオプション&lt;br /&gt;1.06.10 - 01/27/2018: レベルごとのアラーム遅延と合計&lt;br /&gt;1.06.13 - 02/10/2018: グラフのテーマと色を設定で指定&lt;br /&gt;1.07.01 - 02/24/2018: メモリが満杯のロガーのダウンロードを高速化&lt;br /&gt;1.07.04 - 03/10/2018: 選択したタイムゾーンでロガーの時計を設定&lt;br /&gt;1.07.07 - 03/24/2018: 日付、シリアル番号、名前、説明によるサブフォルダー&lt;br /&gt;1.07.10 - 04/07/2018: oTubロガー: 2つの温度チャンネル&lt;br /&gt;1.07.13 - 04/21/2018: ロガーとファイルのパスワード保護&lt;br /&gt;1.08.01 - 05/05/2018: グラフの横に統計データ表&lt;br /&gt;1.08.04 - 05/19/2018: ズーム範囲の統計データと最小/最大マーカー&lt;br /&gt;1.08.07 - 06/02/2018: 設定時にロガーPDFテンプレートを書き込み&lt;br /&gt;1.08.10 - 06/16/2018: TakLcdロガーのファームウェア更新&lt;br /&gt;1.08.13 - 06/30/2018: ファームウェア更新でロガーの設定を保持&lt;br /&gt;1.09.01 - 07/14/2018: PDFレポートに測定値ページ&lt;br /&gt;1.09.04 - 07/28/2018: グラフとレポートにブックマークを表示&lt;br /&gt;1.09.07 - 08/11/2018: 日時で同期した複数ロガーのグラフ&lt;br /&gt;1.09.10 - 08/25/2018: 最初の記録から同期した複数ロガーのグラフ&lt;br /&gt;1.09.13 - 09/08/2018: 起動時の更新確認 (無効化可能)&lt;br /&gt;1.10.01 - 09/22/2018: PDFレポートに中国語と日本語のラベル&lt;br /&gt;1.10.04 - 10/06/2018: デンマーク語、ドイツ語、フランス語、オランダ語の翻訳&lt;br /&gt;1.10.07 - 10/20/2018: イタリア語、ポーランド語、ポルトガル語、スペイン語の翻訳&lt;br /&gt;1.10.10 - 11/03/2018: ベトナム語の翻訳&lt;br /&gt;1.11.01 - 11/17/2018: TakMuロガー: 温度と湿度&lt;br /&gt;1.11.04 - 12/01/2018: TakLcdMuロガーのLCDメニューオプション&lt;br /&gt;1.11.07 - 12/15/2018: 繰り返し使う設定のためのテンプレートボタン&lt;br /&gt;1.11.10 - 12/29/2018: 専用パスワードで保護されたテンプレート管理&lt;br /&gt;1.12.01 - 01/12/2019: oTubロガーの校正係数をダウンロード&lt;br /&gt;1.12.04 - 01/27/2019: PDFレポートに校正証明書へのリンク&lt;br /&gt;1.12.07 - 02/10/2019: 選択した期間でのアラームの再評価&lt;br /&gt;1.12.10 - 02/24/2019: 保存したファイルのグラフにテキストを追加&lt;br /&gt;1.13.01 - 03/10/2019: グラフのJPG画像を他のファイルと一緒に保存&lt;br /&gt;1.13.04 - 03/24/2019: グラフをクリップボードにコピー&lt;br /&gt;1.13.07 - 04/07/2019: TakLcdMuロガーの開始ボタン遅延&lt;br /&gt;1.13.10 - 04/21/2019: 設定タブにトリップカウンター&lt;br /&gt;1.14.01 - 05/05/2019: 接続中のロガーの電池残量を表示&lt;br /&gt;1.14.04 - 05/19/2019: グラフ上で凡例を移動可能&lt;br /&gt;1.14.07 - 06/02/2019: 生産用の精度証明書&lt;br /&gt;1.14.10 - 06/16/2019: 年ごとの生産記録&lt;br /&gt;1.15.01 - 06/30/2019: アクセスレベル付きのユーザー管理&lt;br /&gt;1.15.04 - 07/14/2019: ユーザー操作の日次監査証跡&lt;br /&gt;1.15.07 - 07/28/2019: 設定時間後の自動ログアウト&lt;br /&gt;1.15.10 - 08/11/2019: ユーザーファイルのバックアップと復元&lt;br /&gt;1.16.01 - 08/25/2019: パスワード規則とパスワード変更の強制&lt;br /&gt;1.16.04 - 09/08/2019: 長い記録の描画を高速化&lt;br /&gt;1.16.07 - 09/22/2019: アラーム値のデータ表の色&lt;br /&gt;1.16.10 - 10/06/2019: グラフ、表、レポート全体で華氏に対応&lt;br /&gt;1.17.01 - 10/20/2019: 30分単位と15分単位のタイムゾーン&lt;br /&gt;1.17.04 - 11/03/2019: 必要に応じて保存後にPDFを開く&lt;br /&gt;1.17.07 - 11/17/2019: ロガーのボリューム検出を改善&lt;br /&gt;1.17.10 - 12/01/2019: 証明書サーバーから校正日を更新&lt;br /&gt;1.18.01 - 12/15/2019: 熱処理プロトコルのレポート&lt;br /&gt;1.18.04 - 12/29/2019: 生産ロットの品質レポート&lt;br /&gt;1.18.07 - 01/12/2020: Intel HEX形式またはイメージ形式のファームウェアファイル&lt;br /&gt;1.18.10 - 01/26/2020: TakLcdMuロガーとTakMuロガーのファームウェア更新&lt;br /&gt;1.19.01 - 02/09/2020: oTubロガーのファームウェア更新&lt;br /&gt;1.19.04 - 02/23/2020: 湿度グラフ付きのロガーPDF&lt;br /&gt;1.19.07 - 03/08/2020: グラフ上のアラーム帯を塗りつぶして表示&lt;br /&gt;1.19.10 - 03/22/2020: レポートのグラフ範囲をグラフから取得&lt;br /&gt;1.20.01 - 04/05/2020: レポートの湿度グラフの範囲&lt;br /&gt;1.20.04 - 04/19/2020: 複数ロガーのCSVエクスポートの修正&lt;br /&gt;1.20.07 - 05/03/2020: 湿度アラームの再評価の修正&lt;br /&gt;1.20.10 - 05/18/2020: 保守リリース: 安定性と翻訳の修正&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>会社名</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>アプリ名</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Made for the people who keep goods cold, by the Talverin team.</source>
        <translation>商品を低温に保つ人々のために、Talverin チームが開発しました。</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server&apos;s reply was larger than %1 KB and was dropped.</source>
        <translation>サーバーの応答が %1 KB を超えたため破棄しました。</translation>
    </message>
    <message>
        <source>The server&apos;s reply did not arrive in time and was dropped.</source>
        <translation>サーバーの応答が時間内に届かなかったため破棄しました。</translation>
    </message>
    <message>
        <source>The server&apos;s reply came in a form that cannot be read and was dropped.</source>
        <translation>サーバーの応答が読み取れない形式で届いたため破棄しました。</translation>
    </message>
    <message>
        <source>The server&apos;s reply broke off before its end and was dropped.</source>
        <translation>サーバーの応答が最後まで届く前に途切れたため破棄しました。</translation>
    </message>
    <message>
        <source>The server&apos;s answer was no HTTP reply and was dropped.</source>
        <translation>サーバーの応答は HTTP の応答ではなかったため破棄しました。</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>The settings store could not be read and the default preferences apply; its damaged file is %1.</source>
        <translation>設定を読み込めなかったため、既定の設定を使用します。破損したファイルは %1 です。</translation>
    </message>
    <message>
        <source>Unreadable values were dropped from the settings store: %1.</source>
        <translation>読み取れない値を設定から削除しました: %1。</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside: the default preferences apply, and changes to them are not kept while it stays there.</source>
        <translation>設定ファイル %1 を読み込むことも、別の場所へ移すこともできませんでした。既定の設定を使用します。このファイルがそこにある間、設定の変更は保存されません。</translation>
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
        <translation>ロガータイプ:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>現在のファームウェアバージョン:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>新しいファームウェアファイル:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>新しいファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再スタート</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>ファームウェアアップグレード... %1 %2</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>%1 (*.hex *.vxf)</source>
        <translation>%1 (*.hex *.vxf)</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>ロガーの再起動を待っています...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>ロガーが %1 s 以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>Its configuration is kept in %1.</source>
        <translation>ロガーの設定は %1 に保存されています。</translation>
    </message>
    <message>
        <source>No logger is connected.</source>
        <translation>ロガーが接続されていません。</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a firmware image for this logger.</source>
        <translation>ファームウェアファイル %1 はこのロガー用のファームウェアイメージではありません。</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be written.</source>
        <translation>設定のバックアップ %1 に書き込めません。</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>ロガーを再起動</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>ファームウェアアップグレードの準備</translation>
    </message>
    <message>
        <source>The upgrade request cannot be written to the logger.</source>
        <translation>アップグレード要求をロガーに書き込めません。</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>ファームウェアファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a valid Intel HEX file.</source>
        <translation>ファームウェアファイル %1 は有効な Intel HEX ファイルではありません。</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged: its checksum does not match.</source>
        <translation>ファームウェアファイル %1 は破損しています：チェックサムが一致しません。</translation>
    </message>
    <message>
        <source>The firmware file %1 has the wrong size for a firmware image.</source>
        <translation>ファームウェアファイル %1 のサイズはファームウェアイメージとして正しくありません。</translation>
    </message>
    <message>
        <source>The firmware file %1 is for another logger model.</source>
        <translation>ファームウェアファイル %1 は別のロガーモデル用です。</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no firmware version for this logger model.</source>
        <translation>ファームウェアファイル %1 にはこのロガーモデルのファームウェアバージョンが含まれていません。</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>ファームウェアをアップロード...</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger.</source>
        <translation>ファームウェアをロガーに書き込めません。</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>ロガーを再設定...</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be read; it is kept.</source>
        <translation>設定のバックアップ %1 を読み込めません。バックアップは保持されます。</translation>
    </message>
    <message>
        <source>The configuration cannot be written back to the logger. It is kept in %1.</source>
        <translation>設定をロガーに書き戻せません。設定は %1 に保存されています。</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>アップグレード完了...</translation>
    </message>
    <message>
        <source>The firmware file %1 is neither an Intel HEX file (.hex) nor a firmware image (.vxf).</source>
        <translation>ファームウェアファイル %1 は Intel HEX ファイル (.hex) でもファームウェアイメージ (.vxf) でもありません。</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>ファームウェアファイル %1 は空です。</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: this dialog upgrades no other logger. Open it again for the logger to upgrade.</source>
        <translation>%1 は取り外されたか閉じられました。このダイアログは他のロガーをアップグレードしません。アップグレードするロガーのために開き直してください。</translation>
    </message>
    <message>
        <source>%1 on %2 is another unit with the same serial number: nothing is written to it.</source>
        <translation>%2 の %1 は同じシリアル番号を持つ別のユニットです。何も書き込まれません。</translation>
    </message>
    <message>
        <source>The logger read from %1 is not %2 back from its restart: nothing was written to it. The configuration of %2 is kept in %3.</source>
        <translation>%1 から読み取ったロガーは再起動から戻った %2 ではありません。何も書き込まれていません。%2 の設定は %3 に保存されています。</translation>
    </message>
    <message>
        <source>The upgrade request could not be taken back from %1.</source>
        <translation>%1 からアップグレード要求を取り消せませんでした。</translation>
    </message>
    <message>
        <source>The upgrade request was taken back from %1.</source>
        <translation>%1 からアップグレード要求を取り消しました。</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: every name for it in %1 is taken.</source>
        <translation>構成のバックアップを書き込めません：%1 内のバックアップ用の名前はすべて使用されています。</translation>
    </message>
    <message>
        <source>The configuration backup %1 was changed or removed during the upgrade: the configuration written back is the one backed up, and the file was left as it is.</source>
        <translation>構成のバックアップ %1 はアップグレード中に変更または削除されました：書き戻された構成はバックアップした構成であり、ファイルはそのまま残されています。</translation>
    </message>
    <message>
        <source>The data file of %1 cannot be read: nothing was written to it.</source>
        <translation>%1 のデータファイルを読み込めません。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 was disconnected before its configuration was written back. The configuration is kept in %2.</source>
        <translation>設定を書き戻す前に %1 が取り外されました。設定は %2 に保存されています。</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: %1</source>
        <translation>設定のバックアップに書き込めません: %1</translation>
    </message>
    <message>
        <source>The upgrade of %1 did not start: %2.</source>
        <translation>%1 のアップグレードは開始されませんでした: %2。</translation>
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
        <translation>LCD メニュー</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>現在値</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計データ</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>記録数</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日付 / 時刻</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>シリアルナンバー</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>開始 / 停止</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD オプション</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>アラームを表示</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>温度/湿度を交互に表示</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>湿度大 / 温度小</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Automatic save failed: </source>
        <translation>自動保存に失敗しました: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>校正証明書の説明を更新しました:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>校正証明書の日付を更新しました:</translation>
    </message>
    <message>
        <source>An interrupted write had left the files of the logger volume %1 incomplete: they were made whole again.</source>
        <translation>書き込みの中断により、ロガーボリューム %1 のファイルが不完全になっていました。完全な状態に戻しました。</translation>
    </message>
    <message>
        <source>The recording is empty and was not saved: %1 exists already.</source>
        <translation>記録が空のため保存しませんでした: %1 は既に存在します。</translation>
    </message>
    <message>
        <source>The saved files %1 were kept; this download was saved as %2.</source>
        <translation>保存済みのファイル %1 は残しました。今回のダウンロードは %2 として保存しました。</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 came after its request was given up and was dropped.</source>
        <translation>サーバーの応答 %1 は要求の取り消し後に届いたため破棄しました。</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 came after its request was given up and was dropped.</source>
        <translation>ロガー %2 に対するサーバーの応答 %1 は要求の取り消し後に届いたため破棄しました。</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be read.</source>
        <translation>%1 の校正ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The calibration file for %1 names no valid sensor id.</source>
        <translation>%1 の校正ファイルに有効なセンサー ID が指定されていません。</translation>
    </message>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>%1 の校正エラー: %2 ポイントありますが、ロガーが保持できるのは最大 %3 ポイントです。</translation>
    </message>
    <message>
        <source>The calibration dates of %1 from the server cannot be read.</source>
        <translation>サーバーの %1 の校正日を読み込めません。</translation>
    </message>
    <message>
        <source>Reply %1: %2</source>
        <translation>応答 %1: %2</translation>
    </message>
    <message>
        <source>Logger %1, reply %2: %3</source>
        <translation>ロガー %1、応答 %2: %3</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for %2 is no calibration file (plain text starting with [Settings]) and was dropped.</source>
        <translation>%2 に対するサーバーの応答 %1 は校正ファイル([Settings] で始まるプレーンテキスト)ではないため破棄しました。</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: it was asked for before that logger was read afresh, and the unit read since gets nothing of it.</source>
        <translation>ロガー %2 に対するサーバーの応答 %1 は破棄しました: このロガーが読み込み直される前に要求されたもので、その後に読み込まれたユニットには何も渡されません。</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was disconnected or closed.</source>
        <translation>ロガー %2 に対するサーバーの応答 %1 は破棄しました: このロガーは取り外されたか閉じられました。</translation>
    </message>
    <message>
        <source>The file %1 held no key proving this program&apos;s interrupted writes its own; it was moved aside as %2, and a new key is kept in its place.</source>
        <translation>ファイル %1 には、中断された書き込みがこのプログラム自身のものであることを証明する鍵がありませんでした。%2 として別の場所へ移し、その場所に新しい鍵を保存しました。</translation>
    </message>
    <message>
        <source>The key proving this program&apos;s interrupted writes its own cannot be kept in %1. It is held until the program ends: a write cut short from now on is not proven this program&apos;s own after a restart.</source>
        <translation>中断された書き込みがこのプログラム自身のものであることを証明する鍵を %1 に保存できません。鍵はプログラムの終了まで保持されます。今後中断された書き込みは、再起動後にはこのプログラム自身のものと証明できません。</translation>
    </message>
    <message>
        <source>The logger on %1 was not read: its data file %2 cannot be read.</source>
        <translation>%1 のロガーは読み込まれませんでした。そのデータファイル %2 を読み込めません。</translation>
    </message>
    <message>
        <source>The settings store does not say whether user administration is on: it was damaged or missing. As the user folder holds users, user administration stays on and the login comes first. This was written to the audit trail.</source>
        <translation>設定の保存先に、ユーザー管理が有効かどうかが記録されていません（破損または欠落）。ユーザーフォルダーにユーザーがいるため、ユーザー管理は有効のままで、最初にログインが必要です。このことは監査証跡に記録されました。</translation>
    </message>
    <message>
        <source>The time zone the computer names (TZ=%1) is not one known here: the loggers&apos; clocks are set in the time zone %2.</source>
        <translation>コンピューターが指定するタイムゾーン (TZ=%1) はここでは認識できません：ロガーの時計はタイムゾーン %2 で設定されます。</translation>
    </message>
    <message>
        <source>The computer names no time zone known here: the loggers&apos; clocks are set in the time zone %1.</source>
        <translation>コンピューターは認識できるタイムゾーンを指定していません：ロガーの時計はタイムゾーン %1 で設定されます。</translation>
    </message>
    <message>
        <source>Choose the lab&apos;s zone in File &gt; Preferences..., General tab, &quot;Time Zone:&quot;.</source>
        <translation>ラボのタイムゾーンは ファイル &gt; 環境設定... の「一般」タブ、「タイムゾーン:」で選択してください。</translation>
    </message>
    <message>
        <source>The logger on %1 waits until %2 on %3 is disconnected: one logger of a family is read at a time.</source>
        <translation>%1 のロガーは %3 の %2 が取り外されるまで待機します。同じファミリーのロガーは一度に 1 台ずつ読み込まれます。</translation>
    </message>
    <message>
        <source>The download was saved as %1.</source>
        <translation>ダウンロードを %1 として保存しました。</translation>
    </message>
    <message>
        <source>The update check failed: the server&apos;s version text %1 names no version.</source>
        <translation>更新の確認に失敗しました：サーバーのバージョンテキスト %1 にバージョンがありません。</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be updated: %2.</source>
        <translation>%1 の校正証明書を更新できませんでした：%2。</translation>
    </message>
    <message>
        <source>The update check at the server %1 failed: %2.</source>
        <translation>サーバー %1 での更新の確認に失敗しました：%2。</translation>
    </message>
    <message>
        <source>The calibration coefficients for %1 could not be downloaded: %2.</source>
        <translation>%1 の校正係数をダウンロードできませんでした：%2。</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be downloaded: %2.</source>
        <translation>%1 の校正証明書をダウンロードできませんでした：%2。</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be downloaded: %2.</source>
        <translation>%1 の校正ファイルをダウンロードできませんでした：%2。</translation>
    </message>
    <message>
        <source>Calibration file not found on the server: %1 (%2).</source>
        <translation>サーバーに校正ファイルが見つかりません：%1（%2）。</translation>
    </message>
    <message>
        <source>%1 lies on the logger volume %2: a logger&apos;s files are its own, and no file is saved or exported onto its volume.</source>
        <translation>%1 はロガーのボリューム %2 上にあります：ロガーのファイルはロガー自身のものであり、そのボリュームにはファイルを保存もエクスポートもしません。</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was renamed %3 since it was asked for, and gets nothing of it.</source>
        <translation>ロガー %2 に対するサーバーの応答 %1 は破棄しました: このロガーは要求後に %3 に名前が変更されたため、何も受け取りません。</translation>
    </message>
    <message>
        <source>%1 This download was saved beside it as %2.</source>
        <translation>%1 今回のダウンロードはその横に %2 として保存しました。</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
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
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>パスワードなし</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>パスワード設定</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>新しいパスワードを入力</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>新しいパスワードを再入力</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>パスワードの最大長: 16 文字</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>このロガー/ファイルはパスワードで保護されています。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Logger %1 (%2)</source>
        <translation>ロガー %1 (%2)</translation>
    </message>
    <message>
        <source>This password is not the right one.</source>
        <translation>このパスワードは正しくありません。</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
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
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>使用回数:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>使用残回数:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>最大湿度:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最大温度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最小湿度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>平均湿度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均運動温度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>アクティブブックマーク:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>使用時間:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>スペック内時間:</translation>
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
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>概要 / 統計データ</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>センサーシリアル:</translation>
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
        <translation>アラーム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>日時（YY/MM/DD)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>読取数</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>注記:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>湿度 %R.H.</translation>
    </message>
    <message>
        <source>The logger PDF could not be drawn.</source>
        <translation>ロガーPDFを描画できませんでした。</translation>
    </message>
    <message>
        <source>The logger PDF could not be written to %1.</source>
        <translation>ロガーPDFを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>アラーム（時間超過/不足アラーム）</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>警報状態/統計</translation>
    </message>
    <message>
        <source>No logger PDF for this logger.</source>
        <translation>このロガーにはロガーPDFがありません。</translation>
    </message>
    <message>
        <source>Vorix Virus Heat Treat Protocol    File Created:</source>
        <translation>Vorix ウイルス熱処理プロトコル    ファイル作成:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>品質レポート                 ファイル作成日時:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>開始遅延中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始タイマー</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>電池残量低</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>満メモリ</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#記録到達</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止タイマー</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>パラメーター設定なし</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>装置名:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>デバイスタイプ:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアルナンバー:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>ファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度範囲:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>湿度範囲:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>サンプリングレート:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>遅延スタート:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>ソフトウェアバージョン:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連続時間</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>スペック外</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>設定なし</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>ファイル作成者:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>精度が-40°Cから+80°Cで+/-0.3°C (-40°Fから+176°Fで+/-0.6°F)、分解能が0.01°C (°F)のこのTakLcdは、Vorixの校正槽で校正されています。</translation>
    </message>
    <message>
        <source>This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>このTakLcdの精度は-40°Cから+80°Cで+/-0.3°C (-40°Fから+176°Fで+/-0.6°F)、分解能は0.01°C (°F)です。</translation>
    </message>
    <message>
        <source>This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>精度が-40°Cから+80°Cで+/-0.3°C (-40°Fから+176°Fで+/-0.6°F)、分解能が0.01°C (°F)のこのTakMuは、Vorixの校正槽で校正されています。</translation>
    </message>
    <message>
        <source>This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>このTakMuの精度は-40°Cから+80°Cで+/-0.3°C (-40°Fから+176°Fで+/-0.6°F)、分解能は0.01°C (°F)です。</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>仕様及び設定</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>概要 / 統計データ                            ファイル生成日時:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>概要:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>使用した基準器は米国国立標準技術研究所 (NIST) にトレーサブルです。装置:</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>マルチユース 内部温度</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>マルチユース 温度/湿度</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>マルチユース 外部温度</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>シングルユース 内部温度</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>マルチユース 内部温度/湿度</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>マルチユース スマートロガー</translation>
    </message>
    <message>
        <source>This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C (°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber.</source>
        <translation>精度が-40°Cから-10°Cで+/-0.5°C、-10°Cから80°Cで+/-0.3°C (-40°Fから14°Fで+/-0.9°F、14°Fから176°Fで+/-0.6°F)、分解能が0.01°C (°F)のこのuJarは、Talverin Recordersの校正槽で温度校正されています。</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been tested in the environmental chamber of Vorix.</source>
        <translation>精度が-40°Cから+80°Cで+/-0.3°C (-40°Fから+176°Fで+/-0.6°F)、分解能が0.01°C (°F)のこのTakLcdは、Vorixの環境試験槽で試験されています。</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>設定者:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>設定日時:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>精度が-40°Cから+80°Cで+/-0.3°C (-40°Fから+176°Fで+/-0.6°F)、分解能が0.01°C (°F)のこのTakLcd。</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ～ %2</translation>
    </message>
    <message>
        <source>%1: no font of this computer prints these letters; the PDF shows &quot;%2&quot; for each.</source>
        <translation>%1：このコンピューターにはこれらの文字を印刷できるフォントがありません。PDF ではそれぞれ「%2」で示します。</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Production stopped: the user has no right to configure loggers.</source>
        <translation>生産を停止しました：ユーザーにはロガーを設定する権限がありません。</translation>
    </message>
    <message>
        <source>Production stopped: the user logged out.</source>
        <translation>生産を停止しました：ユーザーがログアウトしました。</translation>
    </message>
    <message>
        <source>Production stopped: the user was logged out automatically.</source>
        <translation>生産を停止しました：ユーザーは自動的にログアウトされました。</translation>
    </message>
    <message>
        <source>Production log: ERROR, %1 was not configured. %2</source>
        <translation>生産ログ：エラー、%1 は設定されませんでした。%2</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>バーコードのシリアルナンバーを待っています #</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>%1 を停止しています...</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL を保存</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>%1 を保存</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>ロガーの PDF を保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF を保存</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG を保存</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>センサーの読み取り</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
このロガーは設定されていません！！！</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>温度エラー = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>湿度エラー = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>ロガーの日付と時刻=%1
が正しくありません：%2s。</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>バージョンの確認</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>ファームウェアのアップグレード</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1 Logger=%2</source>
        <translation>ロガーの種類が違います。テンプレート=%1 ロガー=%2</translation>
    </message>
    <message>
        <source>Load Template: %1</source>
        <translation>テンプレートの読み込み：%1</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>サーバーから校正調整値を取得しています</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>エラー：校正ファイルが見つかりません...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>校正日の取得</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>ロガーの設定</translation>
    </message>
    <message>
        <source>Reset the Logger</source>
        <translation>ロガーのリセット</translation>
    </message>
    <message>
        <source>Reset Logger...</source>
        <translation>ロガーをリセットしています...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>ロガーの再起動を待っています...</translation>
    </message>
    <message>
        <source>Start Double Check...</source>
        <translation>ダブルチェックを開始しています...</translation>
    </message>
    <message>
        <source>Double Check (PDF) ERROR</source>
        <translation>ダブルチェック (PDF) エラー</translation>
    </message>
    <message>
        <source>Double Check (VXL) ERROR</source>
        <translation>ダブルチェック (VXL) エラー</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>ロガーの電源オフ</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>エラー...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>完了...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>ファームウェアのバージョン：エラー </translation>
    </message>
    <message>
        <source> OFF </source>
        <translation> オフ </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> ダブルチェック：OK</translation>
    </message>
    <message>
        <source> Serial Number ERROR: no serial number is left for this month.</source>
        <translation> シリアルナンバーエラー：今月使用できるシリアルナンバーは残っていません。</translation>
    </message>
    <message>
        <source>ERROR... </source>
        <translation>エラー... </translation>
    </message>
    <message>
        <source>The production folder %1 does not exist.</source>
        <translation>生産フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>The production folder %1 is not a folder.</source>
        <translation>生産フォルダー %1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>The production log %1 cannot be written.</source>
        <translation>生産ログ %1 に書き込めません。</translation>
    </message>
    <message>
        <source>No logger will be configured: %1</source>
        <translation>ロガーは設定されません：%1</translation>
    </message>
    <message>
        <source>Production stopped</source>
        <translation>生産を停止しました</translation>
    </message>
    <message>
        <source>Logger removed at %1</source>
        <translation>%1 の途中でロガーが取り外されました</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial</source>
        <translation>バーコードのシリアルナンバー待ち</translation>
    </message>
    <message>
        <source>Logger Serial</source>
        <translation>ロガーのシリアルナンバー</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>ロガーの停止</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT を保存</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV を保存</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>時刻の確認</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>VXL の名前変更</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>テンプレートの読み込み</translation>
    </message>
    <message>
        <source>Get Calibration</source>
        <translation>校正の取得</translation>
    </message>
    <message>
        <source>Reset Logger</source>
        <translation>ロガーのリセット</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>ダブルチェック</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>履歴の確認</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Production log: ERROR, the row of %1 was not written.</source>
        <translation>生産ログ：エラー、%1 の行は書き込まれませんでした。</translation>
    </message>
    <message>
        <source>No production folder is set (prodPath in the settings).</source>
        <translation>生産フォルダーが設定されていません（設定の prodPath）。</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time cannot be read: its PDF gives no creation time.</source>
        <translation>ロガーの日付と時刻を読み取れません：PDF に作成時刻がありません。</translation>
    </message>
    <message>
        <source>Production of %1 ended: %2</source>
        <translation>%1 の生産が終了しました：%2</translation>
    </message>
    <message>
        <source>Production stopped: the Template tab was left.</source>
        <translation>生産を停止しました：「テンプレート」タブから移動しました。</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF gives no creation time</source>
        <translation>ロガーの PDF に作成時刻がありません</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>シリアルナンバーがありません</translation>
    </message>
    <message>
        <source>not set into the logger</source>
        <translation>ロガーに設定されませんでした</translation>
    </message>
    <message>
        <source>not run for the device name %1</source>
        <translation>デバイス名 %1 では実行されません</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>見つかりません：%1</translation>
    </message>
    <message>
        <source>the logger was renamed %1 since it was asked for; its reply is dropped</source>
        <translation>要求後にロガーの名前が %1 に変更されたため、その応答は破棄されます</translation>
    </message>
    <message>
        <source>request given up</source>
        <translation>要求は取り消されました</translation>
    </message>
    <message>
        <source>no restart in time</source>
        <translation>時間内に再起動しませんでした</translation>
    </message>
    <message>
        <source>window refresh time-out</source>
        <translation>ウィンドウ更新のタイムアウト</translation>
    </message>
    <message>
        <source>%1: ERROR</source>
        <translation>%1：エラー</translation>
    </message>
    <message>
        <source>%1 (formerly %2)</source>
        <translation>%1（旧 %2）</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>デフォルト設定</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>ホームパス</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>サブフォルダーの作成基準:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>日付 (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアルナンバー</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>タイムゾーン:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;東部時間 - オンタリオ州およびケベック州 - ほとんどの地域&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>指定した場所の現在時刻:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV 区切り文字:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel 小数点:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT 活性化エネルギー (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>スタートボタン遅延 (秒)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>サウンドを有効にする</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>自動アップグレードを無効にする</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>テンプレートボタンモジュール</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>校正更新モジュール</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>校正日更新モジュール</translation>
    </message>
    <message>
        <source>Unlock user maintenance mode</source>
        <translation>ユーザーメンテナンスモードのロック解除</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR part 11</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>ロガー検出時</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>表示するタブ</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>ファイル名に日付と時刻を追加する。</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL を保存</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT を保存</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV を保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF を保存</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF を開く</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG を保存</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>色 / 線幅 / テーマ</translation>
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
        <translation>超高アラーム</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>高アラーム</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>低アラーム</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>超低アラーム</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>画面に合わせてズーム</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>統計データを表示</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>統計データ表を表示</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>凡例を表示</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>シリアルナンバー (マルチリンク)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>線スタイル</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>塗りつぶしスタイル</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>データオプション:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>仕様を追加</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>アラームを追加</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>統計データを追加</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>データを追加</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>色なし</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>色付きテキスト</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>色付き背景</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>マルチリンクを日付と時刻で同期</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>マルチリンクを最初のレコードから同期</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF 色 / 線幅</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X &amp;&amp; Y 範囲</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>手動範囲</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>グラフから範囲を取得</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X 開始</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X 終了</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y 最大 (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y 最小 (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y 最大 (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y 最小 (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF オプション</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>このアプリケーションで生成する PDF にデータを追加する</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>作成時に PDF を開く</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>生データモード</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>内部 T=補正済み / 外部 T=生データ</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD を強制オン</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert サーバーアドレス</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP ユーザー名</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP パスワード</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>指定した場所の現在時刻: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 ホームパス</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 校正パス</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>The graph does not show %1: no range was taken from it.</source>
        <translation>グラフに %1 は表示されていません。範囲は取得されませんでした。</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: its report ranges were left as they were.</source>
        <translation>%1 は切断されたか閉じられました。レポートの範囲は変更されていません。</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Internal T.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>内部湿度 %R.H.</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>超高アラーム:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>超高 アラーム前の連続遅延:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>超高 アラーム前の合計遅延:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>超高 スペック外:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>高アラーム:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>高 アラーム前の連続遅延:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>高 アラーム前の合計遅延:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>高 スペック外:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>低アラーム:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>低 アラーム前の連続遅延:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>低 アラーム前の合計遅延:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>低 スペック外:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>超低アラーム:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>超低 アラーム前の連続遅延:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>超低 アラーム前の合計遅延:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>超低 スペック外:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>設定なし</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>アラーム（時間超過/不足アラーム）</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>パラメーター設定なし</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>装置名:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアルナンバー:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>タイムゾーン:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>ファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>使用回数:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>使用残回数:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>無制限:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>湿度単位:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度範囲:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>湿度範囲:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>サンプリングレート:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>遅延スタート:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>記録期間:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>仕様及び設定</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最大温度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>平均運動温度:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始タイマー</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>メモリフル</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>記録数到達</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止タイマー</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>遅延スタート中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>アクティブブックマーク:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>使用時間:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>スペック内時間:</translation>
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
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>ダウンロード日時:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>センサーシリアル:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>積算カウンター:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>概要 / 統計データ</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>サマータイム</translation>
    </message>
</context>
<context>
    <name>CTakLcd</name>
    <message>
        <source>New file...</source>
        <translation>新規ファイル...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
</context>
<context>
    <name>CTakLcdMu</name>
    <message>
        <source>New file...</source>
        <translation>新規ファイル...</translation>
    </message>
</context>
<context>
    <name>CTakMu</name>
    <message>
        <source>New file...</source>
        <translation>新規ファイル...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>画像:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>テンプレート:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>テンプレート #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>パスワードは 6 文字以上で、数字 1 文字以上と大文字 1 文字以上を含める必要があります。</translation>
    </message>
    <message>
        <source>%1 is too large for a backup of the user folder.</source>
        <translation>%1 はユーザーフォルダーのバックアップとしては大きすぎます。</translation>
    </message>
    <message>
        <source>The manifest (%1) is damaged.</source>
        <translation>マニフェスト (%1) が破損しています。</translation>
    </message>
    <message>
        <source>%1 is not listed in the manifest.</source>
        <translation>%1 はマニフェストに記載されていません。</translation>
    </message>
    <message>
        <source>%1 differs from the copy the manifest lists: it was changed after the backup.</source>
        <translation>%1 はマニフェストに記載されたコピーと異なります。バックアップ後に変更されています。</translation>
    </message>
    <message>
        <source>%1 is listed in the manifest but missing.</source>
        <translation>%1 はマニフェストに記載されていますが、見つかりません。</translation>
    </message>
    <message>
        <source>The checksum file (%1) is missing or cannot be read.</source>
        <translation>チェックサムファイル (%1) がないか、読み込めません。</translation>
    </message>
    <message>
        <source>The files do not add up to the checksum in %1.</source>
        <translation>ファイルが %1 のチェックサムと一致しません。</translation>
    </message>
    <message>
        <source>The backup holds no user file (%1).</source>
        <translation>バックアップにユーザーファイル (%1) がありません。</translation>
    </message>
    <message>
        <source>The backup has no manifest (%1).</source>
        <translation>バックアップにマニフェスト (%1) がありません。</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) cannot be read.</source>
        <translation>このバックアップのユーザーファイル (%1) を読み込めません。</translation>
    </message>
    <message>
        <source>The files of the backup cannot be written into %1 (is the disk full?). The user folder keeps its earlier files: make room on the disk, then restore again.</source>
        <translation>バックアップのファイルを %1 に書き込めません（ディスクがいっぱいですか？）。ユーザーフォルダーは以前のファイルを保持しています。ディスクの空き容量を確保してから、もう一度復元してください。</translation>
    </message>
    <message>
        <source>The user file cannot be written: %1
It keeps its earlier content; the last change to the users is not saved.</source>
        <translation>ユーザーファイルに書き込めません: %1
以前の内容が保持されています。ユーザーへの最後の変更は保存されていません。</translation>
    </message>
    <message>
        <source>Securing the stored passwords of the users...</source>
        <translation>保存されているユーザーのパスワードを保護しています...</translation>
    </message>
    <message>
        <source>A backup cannot replace it: move it out of the folder, or choose another folder.</source>
        <translation>バックアップはこれを置き換えられません: フォルダーの外へ移動するか、別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>%1 is marked read-only and is never replaced: make it writable, or move it out of the folder.</source>
        <translation>%1 は読み取り専用のため置き換えられません。書き込み可能にするか、フォルダーの外へ移動してください。</translation>
    </message>
    <message>
        <source>%1 would stay beside the new backup, and Restore would then refuse the folder: move it out of the folder, or back up into an empty folder.</source>
        <translation>%1 は新しいバックアップの隣に残り、復元はそのフォルダーを拒否します: フォルダーの外へ移動するか、空のフォルダーにバックアップしてください。</translation>
    </message>
    <message>
        <source>The checksum file (%1) is damaged.</source>
        <translation>チェックサムファイル (%1) が破損しています。</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) holds no administrator who can log in.</source>
        <translation>このバックアップのユーザーファイル (%1) にログインできる管理者がいません。</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>ユーザー管理 新しいパスワード。
古いパスワードと新しいパスワードを 2 回入力してください。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>古いパスワード:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新しいパスワード:</translation>
    </message>
    <message>
        <source>The old password is not right: type it first, then the new one.</source>
        <translation>古いパスワードが正しくありません：まず古いパスワード、次に新しいパスワードを入力してください。</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>ユーザー管理ログイン</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>CalibrationActs</name>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>%1 の校正エラー: %2 ポイントありますが、ロガーが保持できるのは最大 %3 ポイントです。</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>ロガーに校正を設定: </translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the logger during the next configuration.</source>
        <translation>新しい校正係数をダウンロードしました。次回の設定時にロガーへ転送されます。</translation>
    </message>
    <message>
        <source>Logger: %1</source>
        <translation>ロガー：%1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uJar during the next configuration.
</source>
        <translation>新しい校正係数をダウンロードしました。次回の設定時に uJar へ転送されます。
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>新しい校正日: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>校正期限: %1</translation>
    </message>
    <message>
        <source>%1 is not the logger shown: nothing was configured.</source>
        <translation>%1 は表示中のロガーではありません: 何も設定されませんでした。</translation>
    </message>
    <message>
        <source>The logger %1 is no longer connected: nothing was written to it.</source>
        <translation>ロガー %1 はもう接続されていません: 何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>新しい校正係数は次回の設定時にロガーへ転送されます。</translation>
    </message>
    <message>
        <source>%1 was disconnected, closed or read afresh after its dates were sent: its certificate was not asked for and nothing was configured.</source>
        <translation>%1 は日付の送信後に取り外されたか、閉じられたか、読み込み直されました: 校正証明書は要求されず、何も設定されませんでした。</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; no dates were sent</source>
        <translation>%1 は接続されたロガーではありません。日付は送信されていません</translation>
    </message>
    <message>
        <source>%1 was renamed %2 after its dates were sent: the certificate of %1 was not asked for and nothing was configured.</source>
        <translation>%1 は日付の送信後に %2 に名前が変更されました: %1 の校正証明書は要求されず、何も設定されませんでした。</translation>
    </message>
</context>
<context>
    <name>CalibrationTab</name>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>補正を有効化</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>校正ポイント (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>取得、設定および構成</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>ポイント数:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>校正情報</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF レポート</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>AutoSync</source>
        <translation>自動同期</translation>
    </message>
    <message>
        <source>1st Cal.</source>
        <translation>初回校正</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Vxw Path:</source>
        <translation>Vxw パス:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>温度参照ファイル:</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>湿度参照ファイル:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF パス:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>安定度 +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>ポイント数:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>精度 +/-(°C)</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>補正</translation>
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
        <translation>結合</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>温度パス:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>湿度パス:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>最終パス:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>データロガー</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>サーバーから校正ファイルを取得: </translation>
    </message>
    <message>
        <source>The calibration file could not be saved in: </source>
        <translation>校正ファイルを保存できませんでした: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 校正ファイルを開く</translation>
    </message>
    <message>
        <source>The calibration file could not be read: </source>
        <translation>校正ファイルを読み込めませんでした: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>ロガーから校正をクリア: </translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 ロガー校正パス</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 校正レポート PDF パス</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 参照校正ファイルを開く</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>設定 / アラーム</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連続時間</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>超高</translation>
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
        <translation>超低</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>内部湿度</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>Logging interval: at most one day (01d 00h00m00s)</source>
        <translation>記録間隔：最長 1 日 (01d 00h00m00s)</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>自動開始時刻</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>自動停止時刻</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>遅延付き手動開始</translation>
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
        <translation>記録期間</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>温度で自動開始</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>遅延あり</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>停止ボタンを有効にする</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>手動再スタートを有効にする</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>オンデマンド LED</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD メニュー</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明書</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>アラームの手動リセット</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質レポート</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアルナンバー</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>校正証明書</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>校正日を更新</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>現在の使用回</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>最大使用回数 (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校正期限:</translation>
    </message>
</context>
<context>
    <name>ConfigFormLook</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明書</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校正レポート</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>これ以上使用できません。</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
</context>
<context>
    <name>ConfigTab</name>
    <message>
        <source>The logging interval is at most one day: it was set to one day.</source>
        <translation>記録間隔は最長 1 日です。1 日に設定しました。</translation>
    </message>
</context>
<context>
    <name>ConfigureRun</name>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>選択した開始オプションは、記録を終了させる自動停止時刻の後に発生する可能性があるのでご注意ください。</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>自動開始時刻を過ぎています。</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>自動停止時刻を過ぎています。</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>ロガーの設定: </translation>
    </message>
    <message>
        <source>keeping the logger PDF</source>
        <translation>ロガー PDF の保持</translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>設定に失敗しました: </translation>
    </message>
    <message>
        <source>writing the logger PDF</source>
        <translation>ロガー PDF の書き込み</translation>
    </message>
    <message>
        <source>reading the logger PDF</source>
        <translation>ロガー PDF の読み込み</translation>
    </message>
    <message>
        <source>preparing the logger PDF</source>
        <translation>ロガー PDF の準備</translation>
    </message>
    <message>
        <source>the logger&apos;s volume has no folder %1</source>
        <translation>ロガーのボリュームにフォルダー %1 がありません</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>時計の設定</translation>
    </message>
    <message>
        <source>writing the configuration</source>
        <translation>設定の書き込み</translation>
    </message>
    <message>
        <source>copying the logger PDF</source>
        <translation>ロガー PDF のコピー</translation>
    </message>
    <message>
        <source>sending the logger commands</source>
        <translation>ロガーコマンドの送信</translation>
    </message>
    <message>
        <source>turning the logger off</source>
        <translation>ロガーの電源オフ</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; nothing was written</source>
        <translation>%1 は接続されたロガーではありません。何も書き込まれていません</translation>
    </message>
    <message>
        <source>%1 was not configured: the configuration of %2 is still running. Configure it again once that has ended.</source>
        <translation>%1 は設定されませんでした。%2 の設定がまだ実行中です。終了してから再度設定してください。</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
</context>
<context>
    <name>DebugTab</name>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>時刻同期</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF を作成</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF を保存</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>アップグレードを確認</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>証明書を作成</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>すべてのファイルを保存</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>シリアル:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>設定から取得</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>一括証明書</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>VXL から証明書</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>ロットの証明書</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質レポート</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>熱処理レポート</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV を確認</translation>
    </message>
    <message>
        <source>No file written: the serial &quot;%1&quot; gives no file name.</source>
        <translation>ファイルは書き込まれていません: シリアル &quot;%1&quot; からファイル名を作成できません。</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 に書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>FieldTextValidator</name>
    <message numerus="yes">
        <source>The field holds %n letters.</source>
        <translation>
            <numerusform>この欄には %n 文字まで入ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Letters left: %n.</source>
        <translation>
            <numerusform>残りは %n 文字です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The field holds %n bytes.</source>
        <translation>
            <numerusform>この欄には %n バイトまで入ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes left: %n.</source>
        <translation>
            <numerusform>残りは %n バイトです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n Latin letters (the Latin-1 set: A-Z, digits and Western European accented letters).</source>
        <translation>
            <numerusform>この欄にはラテン文字を %n 文字まで入力できます（Latin-1 文字セット：A-Z、数字、西ヨーロッパのアクセント付き文字）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n bytes of text: a letter takes one to four.</source>
        <translation>
            <numerusform>この欄には %n バイトの文字が入ります。1 文字は 1～4 バイトです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n letters, each with its marks.</source>
        <translation>
            <numerusform>この欄には記号を含めて %n 文字まで入ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not a Latin-1 letter.</source>
        <translation>「%1」（%2）は Latin-1 の文字ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is printed by no font of this computer.</source>
        <translation>このコンピューターには「%1」（%2）を印刷できるフォントがありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is left out with the rest of its word after &quot;%3&quot; (%4).</source>
        <translation>同じ語の「%3」（%4）が入らなかったため、「%1」（%2）も省きました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) does not fit.</source>
        <translation>「%1」（%2）は入りきりません。</translation>
    </message>
    <message>
        <source>Left out: &quot;%1&quot; (%2).</source>
        <translation>省いた部分：「%1」（%2）。</translation>
    </message>
</context>
<context>
    <name>GraphTab</name>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>テキストの追加 / 編集</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計データ</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>再評価</translation>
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
        <translation>保存してデータを更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>画面に合わせてズーム</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>ズームをリセット</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>統計データを表示</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>凡例を表示</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>統計データ表を表示</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>グラフをキャプチャ</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>グラフの範囲を温度PDFに設定</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>グラフの範囲を湿度PDFに設定</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>レポートの開始を設定</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>レポートの終了を設定</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>グラフをクリップボードにコピー。</translation>
    </message>
</context>
<context>
    <name>ImageField</name>
    <message>
        <source>alarm level</source>
        <translation>アラームしきい値</translation>
    </message>
    <message>
        <source>alarm delay</source>
        <translation>アラーム遅延</translation>
    </message>
    <message>
        <source>alarm total time</source>
        <translation>アラーム累計時間</translation>
    </message>
    <message>
        <source>alarm and calibration switches</source>
        <translation>アラームと校正のスイッチ</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>バイト %1</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>calibration date</source>
        <translation>校正日</translation>
    </message>
    <message>
        <source>calibration due date</source>
        <translation>校正期限</translation>
    </message>
    <message>
        <source>start and stop options</source>
        <translation>開始と停止のオプション</translation>
    </message>
    <message>
        <source>options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>recording interval</source>
        <translation>記録間隔</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>開始遅延</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>停止遅延</translation>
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
        <translation>開始温度の遅延</translation>
    </message>
    <message>
        <source>start temperature</source>
        <translation>開始温度</translation>
    </message>
</context>
<context>
    <name>JournalNotice</name>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but this installation cannot prove that it wrote it (its key was lost, or another installation wrote it).</source>
        <translation>%1 には、このプログラムのファイルへの書き込みが中断されたことが記録されていますが、このインストールがそれを書いたことを証明できません(鍵が失われたか、別のインストールが書きました)。</translation>
    </message>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but the files it names were changed since.</source>
        <translation>%1 には、このプログラムのファイルへの書き込みが中断されたことが記録されていますが、そこに記されたファイルはその後変更されています。</translation>
    </message>
    <message>
        <source>%1 bears the name of a journal of this program, but it is none that this program can follow.</source>
        <translation>%1 はこのプログラムのジャーナルの名前を持っていますが、このプログラムが従うことのできるジャーナルではありません。</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its earlier content.</source>
        <translation>%1 がありませんでした。以前の内容を保持していた %2 から元に戻しました。</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its new content.</source>
        <translation>%1 がありませんでした。新しい内容を保持していた %2 から元に戻しました。</translation>
    </message>
    <message>
        <source>The earlier content of %1 is kept in %2.</source>
        <translation>%1 の以前の内容は %2 に保管されています。</translation>
    </message>
    <message>
        <source>Nothing was changed: the journal and every temporary file beside it were kept.</source>
        <translation>何も変更していません。ジャーナルとその横のすべての一時ファイルを残しました。</translation>
    </message>
    <message>
        <source>Nothing else was changed: the journal and the other temporary files beside it were kept.</source>
        <translation>ほかには何も変更していません。ジャーナルとその横のほかの一時ファイルを残しました。</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is.</source>
        <translation>%1 は書き込みの中断後に変更されているため、そのままにしました。</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is; the copy that write was to put in its place is kept in %2.</source>
        <translation>%1 は書き込みの中断後に変更されているため、そのままにしました。その書き込みが代わりに置くはずだったコピーは %2 に保管されています。</translation>
    </message>
    <message>
        <source>%1 More journals that are not followed were found and left alone: %2.</source>
        <translation>%1 ほかにも従わないジャーナルが見つかり、そのままにされました: %2。</translation>
    </message>
    <message>
        <source>Its files were not looked at: the journals of its folder that this installation cannot prove its own took all the time the folder may take.</source>
        <translation>そのファイルは調べられませんでした。このインストールが自分のものと証明できない、そのフォルダーのジャーナルが、フォルダーにかけられる時間をすべて使いました。</translation>
    </message>
    <message>
        <source>%1 is missing: no copy of it would make the files of the write all earlier or all new, so it was not put back.</source>
        <translation>%1 がありません。どのコピーでも書き込みのファイルをすべて以前の内容またはすべて新しい内容にできないため、元に戻しませんでした。</translation>
    </message>
    <message>
        <source>The new content of %1 is kept in %2.</source>
        <translation>%1 の新しい内容は %2 に保管されています。</translation>
    </message>
    <message>
        <source>%1 holds the earlier content of a file of this program whose write was cut short, but no journal names it (the journal was removed): the files of that write may be a mix of earlier and new ones.</source>
        <translation>%1 には、書き込みが中断されたこのプログラムのファイルの以前の内容が入っていますが、それを示すジャーナルがありません（ジャーナルが削除されました）：その書き込みのファイルは以前のものと新しいものが混在している可能性があります。</translation>
    </message>
    <message>
        <source>Nothing was changed: every temporary file beside it was kept.</source>
        <translation>何も変更していません：横にある一時ファイルはすべて保持しました。</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>The logger PDF could not be read.</source>
        <translation>ロガーPDFを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders as written.</source>
        <translation>ロガーPDFに書き込み時のプレースホルダーがありません。</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders: the %1 &quot;%2&quot; reads as one.</source>
        <translation>ロガーPDFにプレースホルダーがありません：%1 &quot;%2&quot; がプレースホルダーとして読まれます。</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>The logger PDF could not be written.</source>
        <translation>ロガーPDFを書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>LoginGate</name>
    <message>
        <source>You will be logged out when the firmware upgrade has ended.</source>
        <translation>ファームウェアのアップグレードが終わるとログアウトします。</translation>
    </message>
    <message>
        <source>You will be logged out when the logger&apos;s configuration has ended.</source>
        <translation>ロガーの設定が終わるとログアウトします。</translation>
    </message>
    <message>
        <source>You will be logged out when the production has finished the logger in hand.</source>
        <translation>生産が処理中のロガーを終えるとログアウトします。</translation>
    </message>
    <message>
        <source>The user file ended early: %1 of the users it counts are missing.
Check the list of users; a backup of the user folder can bring missing ones back.</source>
        <translation>ユーザーファイルが途中で終わっています: 記録されたユーザーのうち %1 人が見つかりません。
ユーザーの一覧を確認してください。ユーザーフォルダーのバックアップから見つからないユーザーを戻せます。</translation>
    </message>
    <message>
        <source>Type the old password, then the new one twice, the same both times.</source>
        <translation>古いパスワードを入力し、次に新しいパスワードを同じものを 2 回入力してください。</translation>
    </message>
    <message>
        <source>The new password must differ from the previous one.</source>
        <translation>新しいパスワードは以前のパスワードと異なる必要があります。</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 ユーザー: %3 (#%4)</translation>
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
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>再評価</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF を保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>データロガー / ファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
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
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>TakLcd</source>
        <translation>TakLcd</translation>
    </message>
    <message>
        <source>Create new TakLcd file</source>
        <translation>新しい TakLcd ファイルを作成</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Create new Tor file</source>
        <translation>新しい Tor ファイルを作成</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>テンプレートを読み込む</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>テキストを保存</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>テキストファイルを保存</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel を保存</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel ファイルを保存</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF ファイルを保存</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>uJar</source>
        <translation>uJar</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>このファイルを閉じる</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>すべてのファイルを閉じる</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>ロガーをプログラム</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校正レポート</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>校正日を取得</translation>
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
        <translation>新しい Tak ファイルを作成</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>すべての校正補正を設定</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>すべての校正補正をリセット</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>すべての初回校正を設定</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>すべての初回校正をリセット</translation>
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
        <translation>クラウドから校正を取得</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>校正ファイルを開く</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>生産タブ</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Excel に一括エクスポート</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>テキストに一括エクスポート</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>PDF に一括エクスポート</translation>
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
        <translation>ユーザー / 管理者のバックアップ</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>ユーザー / 管理者の復元</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Pendra</source>
        <translation>Pendra</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>このホームパスは存在しません: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>準備完了。ロガーを取り外してください: </translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>Could not copy %1 to the logger.</source>
        <translation>%1 をロガーにコピーできませんでした。</translation>
    </message>
    <message>
        <source>Could not set the logger&apos;s clock.</source>
        <translation>ロガーの時計を設定できませんでした。</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: nothing was written to it.</source>
        <translation>%1 は取り外されたか閉じられました。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%1: these fields changed meanwhile and keep their new value; what you entered in them was not written: %2</source>
        <translation>%1: これらのフィールドはその間に変更され、新しい値が保持されます。入力した内容は書き込まれませんでした: %2</translation>
    </message>
    <message>
        <source>The settings store held damaged values for these preferences; their defaults were taken:
%1</source>
        <translation>設定ストアにあった次の設定の値が破損していたため、既定値を使用しました:
%1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>新しいバージョンが利用可能です: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>このアップグレードを実行しますか？</translation>
    </message>
    <message>
        <source>To upgrade to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start an upgrade itself.</source>
        <translation>バージョン %1 にアップグレードするには、ご使用のディストリビューションのパッケージまたはプロジェクトのリリースからインストールしてください。このプログラムはアップグレードを自らダウンロードしたり起動したりしません。</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: %2 is shown now.</source>
        <translation>%1 は取り外されたか閉じられました。現在は %2 を表示しています。</translation>
    </message>
    <message>
        <source>The settings store %1 cannot be written (is its disk full?). These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>設定の保存先 %1 に書き込めません（ディスクがいっぱいですか？）。次の環境設定は保存されず、次回の起動時には失われます:
%2</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: neither updates nor the calibration certificates of the loggers plugged can be fetched. To work without the server, tick %2.</source>
        <translation>サーバー %1 に接続できません。更新も、接続されたロガーの校正証明書も取得できません。サーバーなしで作業するには、%2 をオンにしてください。</translation>
    </message>
    <message>
        <source>The settings store %1 would hold more than the 1 MB that is read of it (other programs&apos; keys fill it), and keeps its earlier content. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>設定の保存先 %1 は読み込まれる上限の 1 MB を超えてしまうため（他のプログラムのキーで埋まっています）、以前の内容のままです。次の環境設定は保存されず、次回の起動時には失われます:
%2</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>設定の保存先 %1 は読み込むことも退避することもできませんでした。次の環境設定は保存されず、次回の起動時には失われます:
%2</translation>
    </message>
    <message>
        <source>The server offers version %1, older than this version %2.
Do you want to change to the older version?</source>
        <translation>サーバーが提供するバージョン %1 は、このバージョン %2 より古いものです。
古いバージョンに変更しますか？</translation>
    </message>
    <message>
        <source>To change to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start another version itself.</source>
        <translation>バージョン %1 に変更するには、ご使用のディストリビューションのパッケージまたはプロジェクトのリリースからインストールしてください。このプログラムは別のバージョンを自らダウンロードしたり起動したりしません。</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved: %2</source>
        <translation>%1 のダウンロードは何も保存されていません: %2</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved. Choose another folder as &quot;%2&quot; in %3, or connect the drive that holds this one; then save the download with %4.</source>
        <translation>%1 のダウンロードは何も保存されていません。%3 で「%2」に別のフォルダーを選ぶか、このフォルダーのあるドライブを接続してから、%4 でダウンロードを保存してください。</translation>
    </message>
    <message>
        <source>%1 is shown now in place of %2.</source>
        <translation>%2 の代わりに、現在は %1 を表示しています。</translation>
    </message>
</context>
<context>
    <name>OpenActs</name>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>The template %1 is for model %2, but %3 is model %4: nothing was loaded.</source>
        <translation>テンプレート %1 はモデル %2 用ですが、%3 はモデル %4 です。何も読み込まれていません。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>A logger is being configured: no template was loaded into %1.</source>
        <translation>ロガーの設定中です: %1 にテンプレートは読み込まれませんでした。</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>開きませんでした：%1</translation>
    </message>
    <message>
        <source>Nothing was loaded: %1</source>
        <translation>何も読み込みませんでした：%1</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Production</source>
        <translation>生産</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>一括生産</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>生産パス</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>デバイスタイプ:</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアルナンバー</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>バーコードリーダーを有効にする</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>ロガーを停止</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL を保存</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT を保存</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV を保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF を保存</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>ロガーの PDF を保存</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG を保存</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>ファームウェアバージョンを確認</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>センサー読み取り (最小/最大, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>日付と時刻を確認 &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>ロガーの電源をオフ</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>校正をクリア</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>サーバーから校正を取得</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明書</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>VXL の名前を変更</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>ダブルチェック</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>履歴を確認</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>ロガーを設定</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>ファームウェアをアップグレード</translation>
    </message>
    <message>
        <source>Not available: no production history or rename list is kept.</source>
        <translation>利用できません: 生産履歴または名前変更リストが保存されていません。</translation>
    </message>
    <message>
        <source>Serial Number ERROR: no serial number is left for this month.</source>
        <translation>シリアルナンバーエラー (ERROR): 今月使用できるシリアルナンバーは残っていません。</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 ホームパス</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>%1 holds the program&apos;s own files (users, audit trail, settings or a backup of them): no file is saved or exported there.</source>
        <translation>%1 にはプログラム自身のファイル(ユーザー、監査証跡、設定またはそれらのバックアップ)があります: ここにはファイルを保存もエクスポートもしません。</translation>
    </message>
    <message>
        <source>%1 holds other files. A backup goes into an empty folder of its own (or the folder of an earlier backup): no file is saved into a backup&apos;s folder afterwards.</source>
        <translation>%1 には他のファイルがあります。バックアップは専用の空のフォルダー(または以前のバックアップのフォルダー)に作成します: その後、バックアップのフォルダーにはファイルを保存しません。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>内部湿度 (%RH)</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>湿度 (%RH)</translation>
    </message>
</context>
<context>
    <name>ReadingText</name>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 がありません。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is never followed.</source>
        <translation>%1 はシンボリックリンクです。リンクをたどることはありません。</translation>
    </message>
    <message>
        <source>%1 is a FIFO, a socket or a device, which is never read.</source>
        <translation>%1 は FIFO、ソケット、またはデバイスです。読み込むことはありません。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 はファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 はファイルであり、フォルダーではありません。</translation>
    </message>
    <message>
        <source>%1 is larger than any file of its kind.</source>
        <translation>%1 はこの種類のどのファイルよりも大きいです。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 を読み込めません。</translation>
    </message>
    <message>
        <source>%1 cannot be reached: a folder on its way is none (a file, a link that leads nowhere or a loop of links stands there).</source>
        <translation>%1 に到達できません: 途中のフォルダーがフォルダーではありません（ファイル、どこにも通じないリンク、またはリンクのループがあります）。</translation>
    </message>
    <message>
        <source>%1 was not read: the reading was stopped.</source>
        <translation>%1 は読み込まれませんでした: 読み込みが中止されました。</translation>
    </message>
</context>
<context>
    <name>ReassessmentGroup</name>
    <message>
        <source>%1 does not hold the recording of %2: it was not read.</source>
        <translation>%1 には %2 の記録が含まれていません。読み込まれませんでした。</translation>
    </message>
    <message>
        <source>The recording of %1 was not read again: %2 no longer holds it.</source>
        <translation>%1 の記録は再読み込みされませんでした。%2 にはもう含まれていません。</translation>
    </message>
    <message>
        <source>%1 holds no readings: there is nothing to reassess.</source>
        <translation>%1 には測定値がありません。再評価するものはありません。</translation>
    </message>
</context>
<context>
    <name>SaveActs</name>
    <message>
        <source>the folder does not exist</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>the name is a symbolic link, which is never followed</source>
        <translation>この名前はシンボリックリンクであり、リンク先には書き込みません</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>ファイルに書き込めませんでした</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>保存しました:</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>every copy of this name is taken</source>
        <translation>この名前のコピーはすべて使用済みです</translation>
    </message>
    <message>
        <source>(%1 holds another recording and was kept)</source>
        <translation>（%1 には別の記録が保存されているため、残しました）</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;テキストファイル (*.txt);;Excel ファイル (*.csv);;PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 名前を付けてファイルを保存...</translation>
    </message>
    <message>
        <source>the selection changed meanwhile: %1 was disconnected, closed or read afresh</source>
        <translation>その間に選択が変わりました: %1 は取り外されたか、閉じられたか、読み込み直されました</translation>
    </message>
    <message>
        <source>no file of this type can be written</source>
        <translation>この種類のファイルは書き込めません</translation>
    </message>
    <message>
        <source>No PDF viewer could be started for %1</source>
        <translation>%1 の PDF ビューアーを起動できませんでした</translation>
    </message>
    <message>
        <source>%1 holds this recording already: nothing was written.</source>
        <translation>%1 にはこの記録がすでに保存されています。何も書き込みませんでした。</translation>
    </message>
    <message>
        <source>(%1 holds this recording with a note or a configuration of its own and was kept)</source>
        <translation>（%1 にはこの記録が独自のメモまたは設定とともに保存されているため、残しました）</translation>
    </message>
    <message>
        <source>it changed since it was opened (it holds another recording, or a note of its own) and was kept as it is. File &gt; Save saves the note with this recording into the output folder.</source>
        <translation>開いた後に変更されています（別の記録、または独自のメモが含まれています）。そのまま保持しました。ファイル &gt; 保存 で、メモをこの記録とともに出力フォルダーに保存します。</translation>
    </message>
    <message>
        <source>(%1 It was left as it is.)</source>
        <translation>（%1 そのまま残しました。）</translation>
    </message>
</context>
<context>
    <name>SecondInstance</name>
    <message>
        <source>Talverin Manager is already running.</source>
        <translation>Talverin Manager は既に実行中です。</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created, as its folder may not be written to.</source>
        <translation>Talverin Manager を起動できません: ロックファイル %1 を作成できません。そのフォルダーへの書き込みが許可されていません。</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created or written. Check that the disk is not full and that its folder exists.</source>
        <translation>Talverin Manager を起動できません: ロックファイル %1 を作成または書き込みできません。ディスクがいっぱいでないこと、およびそのフォルダーが存在することを確認してください。</translation>
    </message>
</context>
<context>
    <name>ServerAnswer</name>
    <message>
        <source>no answer</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>接続が拒否されました</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP ステータス %1</translation>
    </message>
    <message>
        <source>HTTP status %1, not what was asked for</source>
        <translation>HTTP ステータス %1、要求した内容ではありません</translation>
    </message>
    <message>
        <source>no HTTP reply</source>
        <translation>HTTP の応答ではありません</translation>
    </message>
    <message>
        <source>reply broken off</source>
        <translation>応答が途切れました</translation>
    </message>
    <message>
        <source>reply larger than %1 KB</source>
        <translation>応答が %1 KB を超えています</translation>
    </message>
    <message>
        <source>reply unreadable</source>
        <translation>応答を読み取れません</translation>
    </message>
    <message>
        <source>reply not in time</source>
        <translation>応答が時間内に届きませんでした</translation>
    </message>
</context>
<context>
    <name>ShortDataFile</name>
    <message>
        <source>%1 is shorter than any %2 data file (%3 bytes, where every one holds at least %4): it may be damaged.</source>
        <translation>%1 はどの %2 データファイルよりも短くなっています（%3 バイト。どのデータファイルも少なくとも %4 バイトあります）。破損している可能性があります。</translation>
    </message>
</context>
<context>
    <name>TemplateTab</name>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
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
        <translation>テンプレートファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>準備完了：%1 を接続してください...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>準備完了：ロガーを接続してください...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>テンプレートを選択してください</translation>
    </message>
    <message>
        <source>A template button configures loggers: %1</source>
        <translation>テンプレートボタンはロガーを設定します：%1</translation>
    </message>
</context>
<context>
    <name>UserFolderBackup</name>
    <message>
        <source>Restore: name and password of an administrator of the backup</source>
        <translation>復元: バックアップの管理者の名前とパスワード</translation>
    </message>
    <message>
        <source>No administrator of the backup was given.</source>
        <translation>バックアップの管理者が入力されませんでした。</translation>
    </message>
    <message>
        <source>%1 is not an active administrator of this backup, or the password is wrong.
Only an administrator of the backup may restore it here: ask one to give their name and password.</source>
        <translation>%1 はこのバックアップの有効な管理者ではないか、パスワードが間違っています。
ここで復元できるのはバックアップの管理者だけです。管理者に名前とパスワードを入力してもらってください。</translation>
    </message>
    <message>
        <source>The user file cannot be read. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>ユーザーファイルを読み込めません。次の名前で保存されています:
%1
管理者がユーザーフォルダーのバックアップを復元するまで、誰もログインできません。</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>バックアップを復元...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 バックアップ先パス</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>バックアップに失敗しました。
エラー</translation>
    </message>
    <message>
        <source>Backup cancelled.
No backup was written into %1.</source>
        <translation>バックアップはキャンセルされました。
%1 にバックアップは書き込まれていません。</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>バックアップが完了しました。
%1
成功</translation>
    </message>
    <message>
        <source>The folder keeps its earlier files. Check that it may be written to and that the disk is not full.</source>
        <translation>フォルダーには以前のファイルが残っています。書き込みが許可されているか、ディスクがいっぱいでないかを確認してください。</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 復元パス</translation>
    </message>
    <message>
        <source>Restore cancelled.
Nothing was restored.</source>
        <translation>復元はキャンセルされました。
何も復元されていません。</translation>
    </message>
    <message>
        <source>This backup has no manifest: its files cannot be checked. Restore anyway?</source>
        <translation>このバックアップにはマニフェストがないため、ファイルを検査できません。それでも復元しますか?</translation>
    </message>
    <message>
        <source>Choose another backup: a folder this program wrote, with its files as they were written.</source>
        <translation>別のバックアップを選択してください。このプログラムが書き込んだフォルダーで、ファイルが書き込まれたときのままのものです。</translation>
    </message>
    <message>
        <source>Restore Failed.</source>
        <translation>復元に失敗しました。</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success</source>
        <translation>復元が完了しました。
%1
成功</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>アプリケーションを再起動してください...</translation>
    </message>
    <message>
        <source>The users cannot be read: %1
Nobody can log in until %2 is the folder that holds them.</source>
        <translation>ユーザーを読み込めません: %1
%2 がユーザーを保持するフォルダーになるまで、誰もログインできません。</translation>
    </message>
    <message>
        <source>The backup was written into %1, but its check was cancelled: whether Restore takes it is not known.</source>
        <translation>バックアップは %1 に書き込まれましたが、その確認はキャンセルされました: 復元がこれを受け付けるかどうかはわかりません。</translation>
    </message>
    <message>
        <source>The backup was written into %1, but Restore would refuse it: %2</source>
        <translation>バックアップは %1 に書き込まれましたが、復元はこれを拒否します: %2</translation>
    </message>
    <message>
        <source>The user file holds no administrator who can log in, so nobody could manage the users. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>ユーザーファイルにログインできる管理者がいないため、誰もユーザーを管理できません。次の名前で保存されています:
%1
管理者がユーザーフォルダーのバックアップを復元するまで、誰もログインできません。</translation>
    </message>
    <message>
        <source>The user file is missing, and its copy could not be put back in its place:
%1
Nobody can log in until it is put back (check that the user folder may be written to, then start again) or an administrator restores a backup of the user folder.</source>
        <translation>ユーザーファイルがなく、そのコピーを元の場所に戻せませんでした:
%1
コピーが戻されるまで(ユーザーフォルダーに書き込めることを確認してから再起動してください)、または管理者がユーザーフォルダーのバックアップを復元するまで、誰もログインできません。</translation>
    </message>
</context>
<context>
    <name>UsersTab</name>
    <message>
        <source>User / Admin</source>
        <translation>ユーザー / 管理者</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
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
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>パスワードは 6 文字以上で、数字 1 文字以上と大文字 1 文字以上を含める必要があります。</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>パスワードを再入力:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>従業員 ID:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>アカウント有効期限:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>パスワード有効期限 (日):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>アクセスレベル:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>閲覧者</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>有効？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>パスワードの有効期限が切れた後、アカウントのブロックを解除できるユーザー:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>ログアウトまでのタイムアウト (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>監査証跡にメッセージを追加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>監査証跡</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>警告！

パスワードが正しくありません。再試行してください...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>このユーザー名は使用されています: </translation>
    </message>
    <message>
        <source>The last administrator who can log in must stay one.</source>
        <translation>ログインできる最後の管理者は管理者のままにする必要があります。</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be deactivated.</source>
        <translation>ログインできる最後の管理者を無効にすることはできません。</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be removed.</source>
        <translation>ログインできる最後の管理者を削除することはできません。</translation>
    </message>
    <message>
        <source>The user who is logged in cannot be removed.</source>
        <translation>ログイン中のユーザーは削除できません。</translation>
    </message>
    <message>
        <source>The automatic logout needs a time of at least 1 minute.</source>
        <translation>自動ログアウトには 1 分以上の時間が必要です。</translation>
    </message>
    <message>
        <source>(The first %1 bytes of this day are not shown here; the whole trail is in %2)</source>
        <translation>(この日の最初の %1 バイトはここに表示されません。証跡全体は %2 にあります)</translation>
    </message>
    <message>
        <source>The account cannot end at %1: that time has passed. It still ends at %2.</source>
        <translation>アカウントを %1 に終了させることはできません。その日時は過ぎています。アカウントは引き続き %2 に終了します。</translation>
    </message>
    <message>
        <source>A user keeps at least one access level, so %1 stays ticked. Tick the level the user is to have first, then untick %1.</source>
        <translation>ユーザーには少なくとも 1 つのアクセスレベルが必要なため、%1 はチェックされたままです。先にユーザーに与えるレベルをチェックしてから、%1 のチェックを外してください。</translation>
    </message>
</context>
</TS>
