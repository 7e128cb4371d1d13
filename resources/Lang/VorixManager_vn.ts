<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>AccessRights</name>
    <message>
        <source>Nobody is logged in.</source>
        <translation>Không có ai đăng nhập.</translation>
    </message>
    <message>
        <source>Your access level does not allow opening or closing files.</source>
        <translation>Cấp truy cập của bạn không cho phép mở hoặc đóng tệp.</translation>
    </message>
    <message>
        <source>Your access level does not allow saving files.</source>
        <translation>Cấp truy cập của bạn không cho phép lưu tệp.</translation>
    </message>
    <message>
        <source>Your access level does not allow exporting files.</source>
        <translation>Cấp truy cập của bạn không cho phép xuất tệp.</translation>
    </message>
    <message>
        <source>Your access level does not allow configuring loggers.</source>
        <translation>Cấp truy cập của bạn không cho phép cấu hình bộ ghi.</translation>
    </message>
    <message>
        <source>This needs the administrator access level.</source>
        <translation>Việc này cần cấp truy cập quản trị viên.</translation>
    </message>
</context>
<context>
    <name>AlarmOrder</name>
    <message>
        <source>the alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5)</source>
        <translation>các mức cảnh báo của %1 không đúng thứ tự: %2 (%3) phải cao hơn %4 (%5)</translation>
    </message>
</context>
<context>
    <name>AuditTrail</name>
    <message>
        <source>The audit trail cannot be written: %1</source>
        <translation>Không thể ghi nhật ký kiểm tra: %1</translation>
    </message>
</context>
<context>
    <name>BackupFolderWait</name>
    <message>
        <source>Reading the backup folder...</source>
        <translation>Đang đọc thư mục sao lưu...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Monaco&apos;; font-size:12pt;&quot;&gt;1.05.24 - 10/07/2017: Phiên bản công khai đầu tiên: tải xuống, biểu đồ và bảng dữ liệu của bộ ghi TakLcd&lt;br /&gt;1.05.27 - 10/21/2017: Xuất văn bản và CSV; dấu phân cách và dấu thập phân trong tùy chọn&lt;br /&gt;1.05.30 - 11/04/2017: Báo cáo dữ liệu PDF với tóm tắt, biểu đồ và thống kê&lt;br /&gt;1.05.33 - 11/18/2017: Bộ ghi TakLcdMu: đường cong độ ẩm và cảnh báo&lt;br /&gt;1.05.36 - 12/02/2017: Danh sách thiết bị với nhiều bộ ghi cùng lúc&lt;br /&gt;1.06.01 - 12/16/2017: Nhiệt độ động học trung bình trong thống kê&lt;br /&gt;1.06.04 - 12/30/2017: Tự động lưu bộ ghi đã tải xuống&lt;br /&gt;1.06.07 - 01/13/2018: Thẻ cấu hình: tùy chọn bắt đầu và dừng&lt;br /&gt;1.06.10 - 01/27/2018: Độ trễ cảnh báo và tổng theo từng mức&lt;br /&gt;1.06.13 - 02/10/2018: Chủ đề và màu sắc biểu đồ trong tùy chọn&lt;br /&gt;1.07.01 - 02/24/2018: Tải xuống nhanh hơn các bộ ghi đầy bộ nhớ&lt;br /&gt;1.07.04 - 03/10/2018: Đồng hồ bộ ghi được đặt theo múi giờ đã chọn&lt;br /&gt;1.07.07 - 03/24/2018: Thư mục con theo ngày, số sê-ri, tên hoặc mô tả&lt;br /&gt;1.07.10 - 04/07/2018: Bộ ghi oTub: hai kênh nhiệt độ&lt;br /&gt;1.07.13 - 04/21/2018: Bảo vệ bằng mật khẩu cho bộ ghi và tệp&lt;br /&gt;1.08.01 - 05/05/2018: Bảng thống kê bên cạnh biểu đồ&lt;br /&gt;1.08.04 - 05/19/2018: Thống kê vùng thu phóng và điểm đánh dấu tối thiểu/tối đa&lt;br /&gt;1.08.07 - 06/02/2018: Mẫu PDF của bộ ghi được ghi khi cấu hình&lt;br /&gt;1.08.10 - 06/16/2018: Nâng cấp phần sụn của bộ ghi TakLcd&lt;br /&gt;1.08.13 - 06/30/2018: Việc nâng cấp phần sụn giữ nguyên cấu hình của bộ ghi&lt;br /&gt;1.09.01 - 07/14/2018: Các trang số đo trong báo cáo PDF&lt;br /&gt;1.09.04 - 07/28/2018: Dấu trang hiển thị trên biểu đồ và trong báo cáo&lt;br /&gt;1.09.07 - 08/11/2018: Biểu đồ nhiều bộ ghi đồng bộ theo ngày và giờ&lt;br /&gt;1.09.10 - 08/25/2018: Biểu đồ nhiều bộ ghi đồng bộ từ bản ghi đầu tiên&lt;br /&gt;1.09.13 - 09/08/2018: Kiểm tra cập nhật khi khởi động, có thể tắt&lt;br /&gt;1.10.01 - 09/22/2018: Nhãn tiếng Trung và tiếng Nhật trong báo cáo PDF&lt;br /&gt;1.10.04 - 10/06/2018: Bản dịch tiếng Đan Mạch, Đức, Pháp và Hà Lan&lt;br /&gt;1.10.07 - 10/20/2018: Bản dịch tiếng Ý, Ba Lan, Bồ Đào Nha và Tây Ban Nha&lt;br /&gt;1.10.10 - 11/03/2018: Bản dịch tiếng Việt&lt;br /&gt;1.11.01 - 11/17/2018: Bộ ghi TakMu: nhiệt độ và độ ẩm&lt;br /&gt;1.11.04 - 12/01/2018: Tùy chọn menu LCD của bộ ghi TakLcdMu&lt;br /&gt;1.11.07 - 12/15/2018: Nút mẫu cho các cấu hình lặp lại&lt;br /&gt;1.11.10 - 12/29/2018: Quản trị mẫu được bảo vệ bằng mật khẩu riêng&lt;br /&gt;1.12.01 - 01/12/2019: Tải xuống hệ số hiệu chuẩn cho bộ ghi oTub&lt;br /&gt;1.12.04 - 01/27/2019: Liên kết đến chứng chỉ hiệu chuẩn trong báo cáo PDF&lt;br /&gt;1.12.07 - 02/10/2019: Đánh giá lại cảnh báo trong một khoảng thời gian đã chọn&lt;br /&gt;1.12.10 - 02/24/2019: Văn bản thêm vào biểu đồ của tệp đã lưu&lt;br /&gt;1.13.01 - 03/10/2019: Ảnh JPG của biểu đồ được lưu cùng các tệp khác&lt;br /&gt;1.13.04 - 03/24/2019: Sao chép biểu đồ vào bảng tạm&lt;br /&gt;1.13.07 - 04/07/2019: Độ trễ nút bắt đầu của bộ ghi TakLcdMu&lt;br /&gt;1.13.10 - 04/21/2019: Bộ đếm chuyến trên thẻ cấu hình&lt;br /&gt;1.14.01 - 05/05/2019: Hiển thị mức pin của các bộ ghi đã kết nối&lt;br /&gt;1.14.04 - 05/19/2019: Có thể di chuyển chú giải trên biểu đồ&lt;br /&gt;1.14.07 - 06/02/2019: Tuyên bố độ chính xác cho sản xuất&lt;br /&gt;1.14.10 - 06/16/2019: Nhật ký sản xuất theo năm&lt;br /&gt;1.15.01 - 06/30/2019: Quản trị người dùng với các mức truy cập&lt;br /&gt;1.15.04 - 07/14/2019: Nhật ký kiểm tra hằng ngày về thao tác của người dùng&lt;br /&gt;1.15.07 - 07/28/2019: Tự động đăng xuất sau một khoảng thời gian đặt trước&lt;br /&gt;1.15.10 - 08/11/2019: Sao lưu và khôi phục tệp người dùng&lt;br /&gt;1.16.01 - 08/25/2019: Quy tắc mật khẩu và bắt buộc đổi mật khẩu&lt;br /&gt;1.16.04 - 09/08/2019: Vẽ nhanh hơn các bản ghi dài&lt;br /&gt;1.16.07 - 09/22/2019: Màu bảng dữ liệu cho các giá trị cảnh báo&lt;br /&gt;1.16.10 - 10/06/2019: Độ Fahrenheit trên toàn bộ biểu đồ, bảng và báo cáo&lt;br /&gt;1.17.01 - 10/20/2019: Múi giờ lệch nửa giờ và mười lăm phút&lt;br /&gt;1.17.04 - 11/03/2019: Mở PDF sau khi lưu khi được yêu cầu&lt;br /&gt;1.17.07 - 11/17/2019: Cải thiện việc nhận diện ổ đĩa của bộ ghi&lt;br /&gt;1.17.10 - 12/01/2019: Cập nhật ngày hiệu chuẩn từ máy chủ chứng chỉ&lt;br /&gt;1.18.01 - 12/15/2019: Báo cáo quy trình xử lý nhiệt&lt;br /&gt;1.18.04 - 12/29/2019: Báo cáo chất lượng cho các lô sản xuất&lt;br /&gt;1.18.07 - 01/12/2020: Tệp phần sụn dạng Intel HEX hoặc ảnh&lt;br /&gt;1.18.10 - 01/26/2020: Nâng cấp phần sụn của bộ ghi TakLcdMu và TakMu&lt;br /&gt;1.19.01 - 02/09/2020: Nâng cấp phần sụn của bộ ghi oTub&lt;br /&gt;1.19.04 - 02/23/2020: PDF của bộ ghi có biểu đồ độ ẩm&lt;br /&gt;1.19.07 - 03/08/2020: Dải cảnh báo được tô đầy trên biểu đồ&lt;br /&gt;1.19.10 - 03/22/2020: Phạm vi biểu đồ báo cáo lấy từ biểu đồ&lt;br /&gt;1.20.01 - 04/05/2020: Phạm vi biểu đồ độ ẩm của báo cáo&lt;br /&gt;1.20.04 - 04/19/2020: Sửa lỗi xuất CSV của nhiều bộ ghi&lt;br /&gt;1.20.07 - 05/03/2020: Sửa lỗi đánh giá lại cảnh báo độ ẩm&lt;br /&gt;1.20.10 - 05/18/2020: Bản bảo trì: sửa lỗi ổn định và bản dịch&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Tên công ty</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Tên ứng dụng</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Made for the people who keep goods cold, by the Talverin team.</source>
        <translation>Được đội ngũ Talverin phát triển dành cho những người giữ lạnh hàng hóa.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Phiên bản:</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server&apos;s reply was larger than %1 KB and was dropped.</source>
        <translation>Phản hồi của máy chủ lớn hơn %1 KB và đã bị loại bỏ.</translation>
    </message>
    <message>
        <source>The server&apos;s reply did not arrive in time and was dropped.</source>
        <translation>Phản hồi của máy chủ không đến kịp và đã bị loại bỏ.</translation>
    </message>
    <message>
        <source>The server&apos;s reply came in a form that cannot be read and was dropped.</source>
        <translation>Phản hồi của máy chủ đến ở dạng không thể đọc được và đã bị loại bỏ.</translation>
    </message>
    <message>
        <source>The server&apos;s reply broke off before its end and was dropped.</source>
        <translation>Phản hồi của máy chủ bị ngắt trước khi kết thúc và đã bị loại bỏ.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was no HTTP reply and was dropped.</source>
        <translation>Phản hồi của máy chủ không phải là phản hồi HTTP và đã bị loại bỏ.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>The settings store could not be read and the default preferences apply; its damaged file is %1.</source>
        <translation>Không thể đọc cài đặt, các tùy chọn mặc định được áp dụng; tệp bị hỏng là %1.</translation>
    </message>
    <message>
        <source>Unreadable values were dropped from the settings store: %1.</source>
        <translation>Đã loại bỏ các giá trị không đọc được khỏi cài đặt: %1.</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside: the default preferences apply, and changes to them are not kept while it stays there.</source>
        <translation>Không thể đọc cũng như không thể dời tệp cài đặt %1 sang một bên: các tùy chọn mặc định được áp dụng, và các thay đổi sẽ không được lưu khi tệp này vẫn còn ở đó.</translation>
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
        <translation>Loại bộ ghi:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Phiên bản firmware hiện tại:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Tệp firmware mới:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Phiên bản firmware mới:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Nâng cấp firmware... %1 %2</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>%1 (*.hex *.vxf)</source>
        <translation>%1 (*.hex *.vxf)</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Đang chờ bộ ghi khởi động lại...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>Bộ ghi không phản hồi trong vòng %1 s.</translation>
    </message>
    <message>
        <source>Its configuration is kept in %1.</source>
        <translation>Cấu hình của bộ ghi được lưu trong %1.</translation>
    </message>
    <message>
        <source>No logger is connected.</source>
        <translation>Không có bộ ghi nào được kết nối.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a firmware image for this logger.</source>
        <translation>Tệp firmware %1 không phải là ảnh firmware cho bộ ghi này.</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be written.</source>
        <translation>Không thể ghi bản sao lưu cấu hình %1.</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Khởi động lại bộ ghi</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Chuẩn bị nâng cấp firmware</translation>
    </message>
    <message>
        <source>The upgrade request cannot be written to the logger.</source>
        <translation>Không thể ghi yêu cầu nâng cấp vào bộ ghi.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Không thể đọc tệp firmware %1.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a valid Intel HEX file.</source>
        <translation>Tệp firmware %1 không phải là tệp Intel HEX hợp lệ.</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged: its checksum does not match.</source>
        <translation>Tệp firmware %1 bị hỏng: tổng kiểm tra không khớp.</translation>
    </message>
    <message>
        <source>The firmware file %1 has the wrong size for a firmware image.</source>
        <translation>Tệp firmware %1 có kích thước sai đối với ảnh firmware.</translation>
    </message>
    <message>
        <source>The firmware file %1 is for another logger model.</source>
        <translation>Tệp firmware %1 dành cho một mẫu bộ ghi khác.</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no firmware version for this logger model.</source>
        <translation>Tệp firmware %1 không chứa phiên bản firmware cho mẫu bộ ghi này.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Tải lên firmware...</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger.</source>
        <translation>Không thể ghi firmware vào bộ ghi.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Cấu hình lại bộ ghi...</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be read; it is kept.</source>
        <translation>Không thể đọc bản sao lưu cấu hình %1; bản sao lưu vẫn được giữ lại.</translation>
    </message>
    <message>
        <source>The configuration cannot be written back to the logger. It is kept in %1.</source>
        <translation>Không thể ghi lại cấu hình vào bộ ghi. Cấu hình được lưu trong %1.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Nâng cấp hoàn tất...</translation>
    </message>
    <message>
        <source>The firmware file %1 is neither an Intel HEX file (.hex) nor a firmware image (.vxf).</source>
        <translation>Tệp firmware %1 không phải là tệp Intel HEX (.hex) cũng không phải là ảnh firmware (.vxf).</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Tệp firmware %1 trống.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: this dialog upgrades no other logger. Open it again for the logger to upgrade.</source>
        <translation>%1 đã bị ngắt kết nối hoặc bị đóng: hộp thoại này không nâng cấp bộ ghi nào khác. Hãy mở lại cho bộ ghi cần nâng cấp.</translation>
    </message>
    <message>
        <source>%1 on %2 is another unit with the same serial number: nothing is written to it.</source>
        <translation>%1 trên %2 là một thiết bị khác có cùng số sê-ri: không ghi gì vào thiết bị đó.</translation>
    </message>
    <message>
        <source>The logger read from %1 is not %2 back from its restart: nothing was written to it. The configuration of %2 is kept in %3.</source>
        <translation>Bộ ghi đọc từ %1 không phải là %2 sau khi khởi động lại: không có gì được ghi vào. Cấu hình của %2 được lưu trong %3.</translation>
    </message>
    <message>
        <source>The upgrade request could not be taken back from %1.</source>
        <translation>Không thể rút lại yêu cầu nâng cấp khỏi %1.</translation>
    </message>
    <message>
        <source>The upgrade request was taken back from %1.</source>
        <translation>Đã rút lại yêu cầu nâng cấp khỏi %1.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: every name for it in %1 is taken.</source>
        <translation>Không thể ghi bản sao lưu cấu hình: mọi tên dành cho nó trong %1 đều đã được dùng.</translation>
    </message>
    <message>
        <source>The configuration backup %1 was changed or removed during the upgrade: the configuration written back is the one backed up, and the file was left as it is.</source>
        <translation>Bản sao lưu cấu hình %1 đã bị thay đổi hoặc xóa trong khi nâng cấp: cấu hình được ghi lại là cấu hình đã sao lưu, và tệp được giữ nguyên.</translation>
    </message>
    <message>
        <source>The data file of %1 cannot be read: nothing was written to it.</source>
        <translation>Không thể đọc tệp dữ liệu của %1: không có gì được ghi vào.</translation>
    </message>
    <message>
        <source>%1 was disconnected before its configuration was written back. The configuration is kept in %2.</source>
        <translation>%1 đã bị ngắt kết nối trước khi cấu hình được ghi trở lại. Cấu hình được lưu trong %2.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: %1</source>
        <translation>Không thể ghi bản sao lưu cấu hình: %1</translation>
    </message>
    <message>
        <source>The upgrade of %1 did not start: %2.</source>
        <translation>Việc nâng cấp %1 chưa được bắt đầu: %2.</translation>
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
        <translation>Giá trị hiện tại</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Số bản ghi</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Ngày / Giờ</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Bắt đầu / Dừng</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Tùy chọn LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Hiển thị cảnh báo</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Luân phiên nhiệt độ/độ ẩm</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Độ ẩm lớn / Nhiệt độ nhỏ</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Automatic save failed: </source>
        <translation>Tự động lưu thất bại: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Đã cập nhật mô tả giấy chứng nhận hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Đã cập nhật ngày trên giấy chứng nhận hiệu chuẩn:</translation>
    </message>
    <message>
        <source>An interrupted write had left the files of the logger volume %1 incomplete: they were made whole again.</source>
        <translation>Một lần ghi bị gián đoạn đã để lại các tệp của ổ đĩa bộ ghi %1 không hoàn chỉnh: chúng đã được khôi phục hoàn chỉnh.</translation>
    </message>
    <message>
        <source>The recording is empty and was not saved: %1 exists already.</source>
        <translation>Bản ghi trống và không được lưu: %1 đã tồn tại.</translation>
    </message>
    <message>
        <source>The saved files %1 were kept; this download was saved as %2.</source>
        <translation>Các tệp đã lưu %1 được giữ lại; lần tải xuống này được lưu thành %2.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 came after its request was given up and was dropped.</source>
        <translation>Phản hồi %1 của máy chủ đến sau khi yêu cầu đã bị hủy bỏ và đã bị loại bỏ.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 came after its request was given up and was dropped.</source>
        <translation>Phản hồi %1 của máy chủ cho bộ ghi %2 đến sau khi yêu cầu đã bị hủy bỏ và đã bị loại bỏ.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be read.</source>
        <translation>Không thể đọc tệp hiệu chuẩn của %1.</translation>
    </message>
    <message>
        <source>The calibration file for %1 names no valid sensor id.</source>
        <translation>Tệp hiệu chuẩn của %1 không chỉ định ID cảm biến hợp lệ.</translation>
    </message>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>LỖI hiệu chuẩn của %1: %2 điểm, một bộ ghi chỉ chứa tối đa %3 điểm.</translation>
    </message>
    <message>
        <source>The calibration dates of %1 from the server cannot be read.</source>
        <translation>Không thể đọc ngày hiệu chuẩn của %1 từ máy chủ.</translation>
    </message>
    <message>
        <source>Reply %1: %2</source>
        <translation>Phản hồi %1: %2</translation>
    </message>
    <message>
        <source>Logger %1, reply %2: %3</source>
        <translation>Thiết bị ghi %1, phản hồi %2: %3</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for %2 is no calibration file (plain text starting with [Settings]) and was dropped.</source>
        <translation>Phản hồi %1 của máy chủ cho %2 không phải là tệp hiệu chuẩn (văn bản thuần bắt đầu bằng [Settings]) và đã bị loại bỏ.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: it was asked for before that logger was read afresh, and the unit read since gets nothing of it.</source>
        <translation>Phản hồi %1 của máy chủ cho bộ ghi %2 đã bị loại bỏ: nó được yêu cầu trước khi bộ ghi đó được đọc lại, và thiết bị được đọc sau đó không nhận được gì từ nó.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was disconnected or closed.</source>
        <translation>Phản hồi %1 của máy chủ cho bộ ghi %2 đã bị loại bỏ: bộ ghi đó đã bị ngắt kết nối hoặc bị đóng.</translation>
    </message>
    <message>
        <source>The file %1 held no key proving this program&apos;s interrupted writes its own; it was moved aside as %2, and a new key is kept in its place.</source>
        <translation>Tệp %1 không chứa khóa chứng minh các lần ghi bị gián đoạn là của chính chương trình; tệp đã được dời sang một bên thành %2 và một khóa mới được lưu vào chỗ của nó.</translation>
    </message>
    <message>
        <source>The key proving this program&apos;s interrupted writes its own cannot be kept in %1. It is held until the program ends: a write cut short from now on is not proven this program&apos;s own after a restart.</source>
        <translation>Không thể lưu khóa chứng minh các lần ghi bị gián đoạn là của chính chương trình vào %1. Khóa được giữ cho đến khi chương trình kết thúc: một lần ghi bị gián đoạn từ bây giờ sẽ không thể được chứng minh là của chương trình sau khi khởi động lại.</translation>
    </message>
    <message>
        <source>The logger on %1 was not read: its data file %2 cannot be read.</source>
        <translation>Bộ ghi trên %1 chưa được đọc: không thể đọc tệp dữ liệu %2 của nó.</translation>
    </message>
    <message>
        <source>The settings store does not say whether user administration is on: it was damaged or missing. As the user folder holds users, user administration stays on and the login comes first. This was written to the audit trail.</source>
        <translation>Kho cài đặt không cho biết quản lý người dùng có được bật hay không: kho đã bị hỏng hoặc bị mất. Vì thư mục người dùng có người dùng, quản lý người dùng vẫn được bật và phải đăng nhập trước. Điều này đã được ghi vào nhật ký kiểm tra.</translation>
    </message>
    <message>
        <source>The time zone the computer names (TZ=%1) is not one known here: the loggers&apos; clocks are set in the time zone %2.</source>
        <translation>Múi giờ mà máy tính chỉ định (TZ=%1) không được nhận biết ở đây: đồng hồ của các bộ ghi được đặt theo múi giờ %2.</translation>
    </message>
    <message>
        <source>The computer names no time zone known here: the loggers&apos; clocks are set in the time zone %1.</source>
        <translation>Máy tính không chỉ định múi giờ nào được nhận biết ở đây: đồng hồ của các bộ ghi được đặt theo múi giờ %1.</translation>
    </message>
    <message>
        <source>Choose the lab&apos;s zone in File &gt; Preferences..., General tab, &quot;Time Zone:&quot;.</source>
        <translation>Hãy chọn múi giờ của phòng thí nghiệm trong Tệp &gt; Tùy chọn..., thẻ Chung, &quot;Múi giờ:&quot;.</translation>
    </message>
    <message>
        <source>The logger on %1 waits until %2 on %3 is disconnected: one logger of a family is read at a time.</source>
        <translation>Bộ ghi trên %1 chờ đến khi %2 trên %3 được ngắt kết nối: mỗi lần chỉ đọc một bộ ghi của cùng một dòng.</translation>
    </message>
    <message>
        <source>The download was saved as %1.</source>
        <translation>Bản tải xuống đã được lưu thành %1.</translation>
    </message>
    <message>
        <source>The update check failed: the server&apos;s version text %1 names no version.</source>
        <translation>Kiểm tra cập nhật thất bại: văn bản phiên bản %1 của máy chủ không nêu phiên bản nào.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be updated: %2.</source>
        <translation>Không thể cập nhật giấy chứng nhận hiệu chuẩn của %1: %2.</translation>
    </message>
    <message>
        <source>The update check at the server %1 failed: %2.</source>
        <translation>Kiểm tra cập nhật tại máy chủ %1 thất bại: %2.</translation>
    </message>
    <message>
        <source>The calibration coefficients for %1 could not be downloaded: %2.</source>
        <translation>Không thể tải xuống các hệ số hiệu chuẩn của %1: %2.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be downloaded: %2.</source>
        <translation>Không thể tải xuống giấy chứng nhận hiệu chuẩn của %1: %2.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be downloaded: %2.</source>
        <translation>Không thể tải xuống tệp hiệu chuẩn của %1: %2.</translation>
    </message>
    <message>
        <source>Calibration file not found on the server: %1 (%2).</source>
        <translation>Không tìm thấy tệp hiệu chuẩn trên máy chủ: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 lies on the logger volume %2: a logger&apos;s files are its own, and no file is saved or exported onto its volume.</source>
        <translation>%1 nằm trên ổ của bộ ghi %2: các tệp của bộ ghi là của riêng nó, và không có tệp nào được lưu hoặc xuất lên ổ của nó.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was renamed %3 since it was asked for, and gets nothing of it.</source>
        <translation>Phản hồi %1 của máy chủ cho bộ ghi %2 đã bị loại bỏ: bộ ghi đó đã được đổi tên thành %3 sau khi yêu cầu và không nhận được gì từ phản hồi này.</translation>
    </message>
    <message>
        <source>%1 This download was saved beside it as %2.</source>
        <translation>%1 Lần tải xuống này được lưu bên cạnh thành %2.</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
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
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Không có mật khẩu</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Đặt mật khẩu</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Nhập mật khẩu mới</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Nhập lại mật khẩu mới</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Độ dài mật khẩu tối đa: 16 ký tự</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Bộ ghi / tệp này được bảo vệ bằng mật khẩu.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Logger %1 (%2)</source>
        <translation>Thiết bị ghi %1 (%2)</translation>
    </message>
    <message>
        <source>This password is not the right one.</source>
        <translation>Mật khẩu này không đúng.</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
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
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến còn lại:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Độ ẩm tối đa:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ tối đa:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Độ ẩm tối thiểu:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ tối thiểu:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Độ ẩm trung bình:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ trung bình:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Nhiệt độ động học TB:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Dấu trang hoạt động:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời gian chuyến:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Thời gian trong giới hạn:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Tóm tắt / Thống kê</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Tệp được tạo lúc:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Số sê-ri cảm biến:</translation>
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
        <translation>CẢNH BÁO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Giờ/Ngày (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Số đọc</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Ghi chú:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Độ ẩm %R.H.</translation>
    </message>
    <message>
        <source>The logger PDF could not be drawn.</source>
        <translation>Không thể vẽ PDF của bộ ghi.</translation>
    </message>
    <message>
        <source>The logger PDF could not be written to %1.</source>
        <translation>Không thể ghi PDF của bộ ghi vào %1.</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Cảnh báo (Thời gian trên / dưới ngưỡng cảnh báo)</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Trạng thái cảnh báo/Thống kê</translation>
    </message>
    <message>
        <source>No logger PDF for this logger.</source>
        <translation>Không có PDF bộ ghi cho bộ ghi này.</translation>
    </message>
    <message>
        <source>Vorix Virus Heat Treat Protocol    File Created:</source>
        <translation>Quy trình xử lý nhiệt diệt virus Vorix    Tệp được tạo:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Báo cáo chất lượng                 Tệp được tạo lúc:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>giờ mùa hè</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Đang trễ khởi động</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Hẹn giờ bắt đầu</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Bộ nhớ đầy</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Đạt số bản ghi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Hẹn giờ dừng</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Nhiều lần</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Chưa đặt thông số</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Tên thiết bị:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Loại thiết bị:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Múi giờ</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Phiên bản firmware:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Độ C</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Độ F</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Dải nhiệt độ:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Dải độ ẩm:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Tốc độ lấy mẫu:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Trễ khởi động:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Giờ bắt đầu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Giờ dừng:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Phiên bản phần mềm:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Liên tục</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Ngoài giới hạn</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>chưa đặt</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Tệp được tạo bởi:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>TakLcd này, với độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Vorix.</translation>
    </message>
    <message>
        <source>This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>TakLcd này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>TakMu này, với độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Vorix.</translation>
    </message>
    <message>
        <source>This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>TakMu này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Thông số &amp; Cấu hình</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Tóm tắt / Thống kê         Tệp được tạo lúc:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Mô tả:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Thiết bị chuẩn được sử dụng có thể truy xuất nguồn gốc đến Viện Tiêu chuẩn và Công nghệ Quốc gia (NIST). Thiết bị:</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Dùng nhiều lần - Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Dùng nhiều lần - Nhiệt độ/Độ ẩm</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Dùng nhiều lần - Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Dùng một lần - Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Dùng nhiều lần - Nhiệt độ/Độ ẩm trong</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Bộ ghi thông minh dùng nhiều lần</translation>
    </message>
    <message>
        <source>This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C (°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber.</source>
        <translation>uJar này, với độ chính xác +/-0.5°C từ -40°C đến -10°C, +/-0.3°C từ -10°C đến 80°C (+/-0.9°F từ -40°F đến 14°F, +/-0.6°F từ 14°F đến 176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn nhiệt độ trong buồng hiệu chuẩn của Talverin Recorders.</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been tested in the environmental chamber of Vorix.</source>
        <translation>TakLcd này, với độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được thử nghiệm trong buồng môi trường của Vorix.</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Đã trôi qua</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 giây</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Cấu hình bởi:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Cấu hình lúc:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>TakLcd này, với độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 đến %2</translation>
    </message>
    <message>
        <source>%1: no font of this computer prints these letters; the PDF shows &quot;%2&quot; for each.</source>
        <translation>%1: không phông chữ nào của máy tính này in được các chữ cái sau; PDF hiển thị &quot;%2&quot; thay cho mỗi chữ.</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Production stopped: the user has no right to configure loggers.</source>
        <translation>Đã dừng sản xuất: người dùng không có quyền cấu hình bộ ghi.</translation>
    </message>
    <message>
        <source>Production stopped: the user logged out.</source>
        <translation>Đã dừng sản xuất: người dùng đã đăng xuất.</translation>
    </message>
    <message>
        <source>Production stopped: the user was logged out automatically.</source>
        <translation>Đã dừng sản xuất: người dùng đã bị đăng xuất tự động.</translation>
    </message>
    <message>
        <source>Production log: ERROR, %1 was not configured. %2</source>
        <translation>Nhật ký sản xuất: LỖI, %1 chưa được cấu hình. %2</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Đang chờ số sê-ri từ mã vạch #</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Đang dừng %1...</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Lưu VXL</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Lưu %1</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Lưu PDF của bộ ghi</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Đọc cảm biến</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Bộ ghi này chưa được cấu hình !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>LỖI nhiệt độ = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>LỖI độ ẩm = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Ngày và giờ của bộ ghi=%1
bị sai: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Kiểm tra phiên bản</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Nâng cấp phần sụn</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1 Logger=%2</source>
        <translation>Sai loại bộ ghi. Mẫu=%1 Bộ ghi=%2</translation>
    </message>
    <message>
        <source>Load Template: %1</source>
        <translation>Tải mẫu: %1</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Đang lấy các thiết lập điều chỉnh hiệu chuẩn từ máy chủ</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>LỖI: không tìm thấy tệp hiệu chuẩn...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Lấy ngày hiệu chuẩn</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Cấu hình bộ ghi</translation>
    </message>
    <message>
        <source>Reset the Logger</source>
        <translation>Đặt lại bộ ghi</translation>
    </message>
    <message>
        <source>Reset Logger...</source>
        <translation>Đang đặt lại bộ ghi...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Đang chờ bộ ghi khởi động lại...</translation>
    </message>
    <message>
        <source>Start Double Check...</source>
        <translation>Đang bắt đầu kiểm tra lại...</translation>
    </message>
    <message>
        <source>Double Check (PDF) ERROR</source>
        <translation>LỖI kiểm tra lại (PDF)</translation>
    </message>
    <message>
        <source>Double Check (VXL) ERROR</source>
        <translation>LỖI kiểm tra lại (VXL)</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Tắt bộ ghi</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>LỖI...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Xong...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Phiên bản phần sụn: LỖI </translation>
    </message>
    <message>
        <source> OFF </source>
        <translation> ĐÃ TẮT </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Kiểm tra lại: OK</translation>
    </message>
    <message>
        <source> Serial Number ERROR: no serial number is left for this month.</source>
        <translation> LỖI số sê-ri: không còn số sê-ri nào cho tháng này.</translation>
    </message>
    <message>
        <source>ERROR... </source>
        <translation>LỖI... </translation>
    </message>
    <message>
        <source>The production folder %1 does not exist.</source>
        <translation>Thư mục sản xuất %1 không tồn tại.</translation>
    </message>
    <message>
        <source>The production folder %1 is not a folder.</source>
        <translation>Thư mục sản xuất %1 không phải là thư mục.</translation>
    </message>
    <message>
        <source>The production log %1 cannot be written.</source>
        <translation>Không thể ghi nhật ký sản xuất %1.</translation>
    </message>
    <message>
        <source>No logger will be configured: %1</source>
        <translation>Sẽ không có bộ ghi nào được cấu hình: %1</translation>
    </message>
    <message>
        <source>Production stopped</source>
        <translation>Đã dừng sản xuất</translation>
    </message>
    <message>
        <source>Logger removed at %1</source>
        <translation>Bộ ghi bị tháo ra ở bước %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Rảnh</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial</source>
        <translation>Chờ số sê-ri từ mã vạch</translation>
    </message>
    <message>
        <source>Logger Serial</source>
        <translation>Số sê-ri của bộ ghi</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Dừng bộ ghi</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Kiểm tra thời gian</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Đổi tên VXL</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Tải mẫu</translation>
    </message>
    <message>
        <source>Get Calibration</source>
        <translation>Lấy hiệu chuẩn</translation>
    </message>
    <message>
        <source>Reset Logger</source>
        <translation>Đặt lại bộ ghi</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kiểm tra lịch sử</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>Production log: ERROR, the row of %1 was not written.</source>
        <translation>Nhật ký sản xuất: LỖI, dòng của %1 chưa được ghi.</translation>
    </message>
    <message>
        <source>No production folder is set (prodPath in the settings).</source>
        <translation>Chưa đặt thư mục sản xuất (prodPath trong phần cài đặt).</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time cannot be read: its PDF gives no creation time.</source>
        <translation>Không đọc được ngày và giờ của bộ ghi: tệp PDF của nó không có thời gian tạo.</translation>
    </message>
    <message>
        <source>Production of %1 ended: %2</source>
        <translation>Sản xuất %1 đã kết thúc: %2</translation>
    </message>
    <message>
        <source>Production stopped: the Template tab was left.</source>
        <translation>Đã dừng sản xuất: đã rời khỏi thẻ &quot;Mẫu&quot;.</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>hết thời gian chờ</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF gives no creation time</source>
        <translation>tệp PDF của bộ ghi không có thời gian tạo</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>không có số sê-ri</translation>
    </message>
    <message>
        <source>not set into the logger</source>
        <translation>không được đặt vào bộ ghi</translation>
    </message>
    <message>
        <source>not run for the device name %1</source>
        <translation>không thực hiện cho tên thiết bị %1</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>không tìm thấy: %1</translation>
    </message>
    <message>
        <source>the logger was renamed %1 since it was asked for; its reply is dropped</source>
        <translation>bộ ghi đã được đổi tên thành %1 sau khi yêu cầu; phản hồi của nó bị loại bỏ</translation>
    </message>
    <message>
        <source>request given up</source>
        <translation>yêu cầu đã bị hủy bỏ</translation>
    </message>
    <message>
        <source>no restart in time</source>
        <translation>không khởi động lại kịp thời</translation>
    </message>
    <message>
        <source>window refresh time-out</source>
        <translation>hết thời gian chờ làm mới cửa sổ</translation>
    </message>
    <message>
        <source>%1: ERROR</source>
        <translation>%1: LỖI</translation>
    </message>
    <message>
        <source>%1 (formerly %2)</source>
        <translation>%1 (trước đây là %2)</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Cài đặt mặc định</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Thư mục chính</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Tạo thư mục con theo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Ngày (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Ngôn ngữ:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Giờ miền Đông - Ontario &amp;amp; Quebec - hầu hết các địa điểm&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Giờ hiện tại tại địa điểm đã chọn:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Dấu phân cách CSV của Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Dấu thập phân của Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Năng lượng hoạt hóa MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Độ trễ nút Bắt đầu (giây)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Bật âm thanh</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Tắt tự động nâng cấp</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Mô-đun nút mẫu</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Mô-đun cập nhật hiệu chuẩn</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Mô-đun cập nhật ngày hiệu chuẩn</translation>
    </message>
    <message>
        <source>Unlock user maintenance mode</source>
        <translation>Mở khóa chế độ bảo trì người dùng</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR part 11</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Khi phát hiện bộ ghi</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Chuyển sang thẻ</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Thêm ngày và giờ vào tên tệp.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Lưu VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Mở PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Biểu đồ</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Màu / Độ rộng / Giao diện</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Nền</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Đường cong</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Đường cong #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Cảnh báo rất cao</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Cảnh báo cao</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Cảnh báo thấp</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Cảnh báo rất thấp</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Lưới</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Thu phóng vừa màn hình</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Hiển thị thống kê</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Hiển thị bảng thống kê</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Hiển thị chú giải</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Số sê-ri (đa liên kết)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Kiểu đường</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Kiểu tô màu</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Tùy chọn dữ liệu:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Thêm thông số</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Thêm cảnh báo</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Thêm thống kê</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Thêm dữ liệu</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Tắt màu</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Chữ có màu</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Nền có màu</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Đồng bộ đa liên kết theo ngày và giờ</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Đồng bộ đa liên kết từ bản ghi đầu tiên</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Màu / Độ rộng PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Dải X &amp;&amp; Y của PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Dải thủ công</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Lấy dải từ biểu đồ</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X bắt đầu</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X kết thúc</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y tối đa (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y tối thiểu (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y tối đa (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y tối thiểu (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Tùy chọn PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Thêm dữ liệu vào PDF do ứng dụng này tạo ra</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Mở PDF khi tạo xong</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Chế độ dữ liệu thô</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T. trong=Đã hiệu chỉnh / T. ngoài=Thô</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Buộc bật LCD</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Quản trị</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Địa chỉ máy chủ CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Tên người dùng FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Mật khẩu FTP CalCert</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Địa điểm:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Giờ hiện tại tại địa điểm đã chọn: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Vui lòng khởi động lại ứng dụng.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Thư mục chính</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Thư mục hiệu chuẩn</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Trắng</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Xám</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Độ C</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Độ F</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Dấu cách</translation>
    </message>
    <message>
        <source>The graph does not show %1: no range was taken from it.</source>
        <translation>Biểu đồ không hiển thị %1: không lấy phạm vi nào từ đó.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: its report ranges were left as they were.</source>
        <translation>%1 đã bị ngắt kết nối hoặc đóng: các phạm vi báo cáo của nó được giữ nguyên.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Internal T.</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Độ ẩm trong %R.H.</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Đã trôi qua</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Cảnh báo rất cao:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo rất cao:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo rất cao:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Ngoài giới hạn rất cao:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Cảnh báo cao:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo cao:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo cao:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Ngoài giới hạn cao:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Cảnh báo thấp:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo thấp:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo thấp:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Ngoài giới hạn thấp:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Cảnh báo rất thấp:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo rất thấp:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo rất thấp:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Ngoài giới hạn rất thấp:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>chưa đặt</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Cảnh báo (Thời gian trên / dưới ngưỡng cảnh báo)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Chưa đặt thông số</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Tên thiết bị:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Phiên bản firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Mô tả:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến còn lại:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Nhiều lần:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Độ F</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Độ C</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Đơn vị độ ẩm:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Dải nhiệt độ:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Dải độ ẩm:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Tốc độ lấy mẫu:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Trễ khởi động:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Giờ bắt đầu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Giờ dừng:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Thời lượng ghi:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Thông số &amp; Cấu hình</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ tối đa:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ tối thiểu:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ trung bình:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Nhiệt độ động học trung bình:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Hẹn giờ bắt đầu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Bộ nhớ đầy</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Đạt số bản ghi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Hẹn giờ dừng</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Đang trễ khởi động</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Dấu trang hoạt động:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời gian chuyến:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Thời gian trong giới hạn:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Tải xuống lúc:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Số sê-ri cảm biến:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Bộ đếm tích lũy:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Tóm tắt / Thống kê</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>giờ mùa hè</translation>
    </message>
</context>
<context>
    <name>CTakLcd</name>
    <message>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Tệp được tạo lúc:</translation>
    </message>
</context>
<context>
    <name>CTakLcdMu</name>
    <message>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
</context>
<context>
    <name>CTakMu</name>
    <message>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Tệp được tạo lúc:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Văn bản:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Hình ảnh:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Mẫu:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Mẫu #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Mật khẩu phải có ít nhất 6 ký tự, bao gồm tối thiểu 1 chữ số và 1 chữ in hoa.</translation>
    </message>
    <message>
        <source>%1 is too large for a backup of the user folder.</source>
        <translation>%1 quá lớn đối với một bản sao lưu của thư mục người dùng.</translation>
    </message>
    <message>
        <source>The manifest (%1) is damaged.</source>
        <translation>Tệp kê khai (%1) bị hỏng.</translation>
    </message>
    <message>
        <source>%1 is not listed in the manifest.</source>
        <translation>%1 không có trong tệp kê khai.</translation>
    </message>
    <message>
        <source>%1 differs from the copy the manifest lists: it was changed after the backup.</source>
        <translation>%1 khác với bản sao ghi trong tệp kê khai: tệp đã bị thay đổi sau khi sao lưu.</translation>
    </message>
    <message>
        <source>%1 is listed in the manifest but missing.</source>
        <translation>%1 có trong tệp kê khai nhưng bị thiếu.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is missing or cannot be read.</source>
        <translation>Tệp tổng kiểm (%1) bị thiếu hoặc không đọc được.</translation>
    </message>
    <message>
        <source>The files do not add up to the checksum in %1.</source>
        <translation>Các tệp không khớp với tổng kiểm trong %1.</translation>
    </message>
    <message>
        <source>The backup holds no user file (%1).</source>
        <translation>Bản sao lưu không có tệp người dùng (%1).</translation>
    </message>
    <message>
        <source>The backup has no manifest (%1).</source>
        <translation>Bản sao lưu không có tệp kê khai (%1).</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) cannot be read.</source>
        <translation>Không thể đọc tệp người dùng của bản sao lưu này (%1).</translation>
    </message>
    <message>
        <source>The files of the backup cannot be written into %1 (is the disk full?). The user folder keeps its earlier files: make room on the disk, then restore again.</source>
        <translation>Không thể ghi các tệp của bản sao lưu vào %1 (đĩa đã đầy?). Thư mục người dùng vẫn giữ các tệp trước đó: hãy giải phóng dung lượng đĩa rồi khôi phục lại.</translation>
    </message>
    <message>
        <source>The user file cannot be written: %1
It keeps its earlier content; the last change to the users is not saved.</source>
        <translation>Không thể ghi tệp người dùng: %1
Tệp vẫn giữ nội dung trước đó; thay đổi cuối cùng đối với người dùng chưa được lưu.</translation>
    </message>
    <message>
        <source>Securing the stored passwords of the users...</source>
        <translation>Đang bảo vệ các mật khẩu đã lưu của người dùng...</translation>
    </message>
    <message>
        <source>A backup cannot replace it: move it out of the folder, or choose another folder.</source>
        <translation>Bản sao lưu không thể thay thế nó: hãy chuyển nó ra khỏi thư mục, hoặc chọn thư mục khác.</translation>
    </message>
    <message>
        <source>%1 is marked read-only and is never replaced: make it writable, or move it out of the folder.</source>
        <translation>%1 chỉ được đọc và không bao giờ bị thay thế: hãy cho phép ghi, hoặc chuyển nó ra khỏi thư mục.</translation>
    </message>
    <message>
        <source>%1 would stay beside the new backup, and Restore would then refuse the folder: move it out of the folder, or back up into an empty folder.</source>
        <translation>%1 sẽ nằm lại bên cạnh bản sao lưu mới, và khi đó thao tác khôi phục sẽ từ chối thư mục: hãy chuyển nó ra khỏi thư mục, hoặc sao lưu vào một thư mục trống.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is damaged.</source>
        <translation>Tệp tổng kiểm (%1) bị hỏng.</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) holds no administrator who can log in.</source>
        <translation>Tệp người dùng của bản sao lưu này (%1) không có quản trị viên nào có thể đăng nhập.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Quản trị người dùng - Mật khẩu mới.
Nhập mật khẩu cũ và nhập mật khẩu mới hai lần.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Mật khẩu cũ:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Mật khẩu mới:</translation>
    </message>
    <message>
        <source>The old password is not right: type it first, then the new one.</source>
        <translation>Mật khẩu cũ không đúng: hãy nhập nó trước, sau đó nhập mật khẩu mới.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Đăng nhập quản trị người dùng</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
</context>
<context>
    <name>CalibrationActs</name>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>LỖI hiệu chuẩn của %1: %2 điểm, một bộ ghi chỉ chứa tối đa %3 điểm.</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Đặt hiệu chuẩn vào bộ ghi: </translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the logger during the next configuration.</source>
        <translation>Đã tải xuống hệ số hiệu chuẩn mới, hệ số này sẽ được chuyển vào bộ ghi trong lần cấu hình tiếp theo.</translation>
    </message>
    <message>
        <source>Logger: %1</source>
        <translation>Thiết bị ghi: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uJar during the next configuration.
</source>
        <translation>Đã tải xuống hệ số hiệu chuẩn mới, hệ số này sẽ được chuyển vào uJar trong lần cấu hình tiếp theo.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>Ngày hiệu chuẩn mới là: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>Ngày đến hạn hiệu chuẩn là: %1</translation>
    </message>
    <message>
        <source>%1 is not the logger shown: nothing was configured.</source>
        <translation>%1 không phải là bộ ghi đang hiển thị: không có gì được cấu hình.</translation>
    </message>
    <message>
        <source>The logger %1 is no longer connected: nothing was written to it.</source>
        <translation>Bộ ghi %1 không còn được kết nối: không có gì được ghi vào nó.</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Hệ số hiệu chuẩn mới sẽ được chuyển vào bộ ghi trong lần cấu hình tiếp theo.</translation>
    </message>
    <message>
        <source>%1 was disconnected, closed or read afresh after its dates were sent: its certificate was not asked for and nothing was configured.</source>
        <translation>%1 đã bị ngắt kết nối, bị đóng hoặc được đọc lại sau khi các ngày của nó được gửi: giấy chứng nhận hiệu chuẩn của nó không được yêu cầu và không có gì được cấu hình.</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; no dates were sent</source>
        <translation>%1 không phải là bộ ghi đã kết nối; không có ngày nào được gửi</translation>
    </message>
    <message>
        <source>%1 was renamed %2 after its dates were sent: the certificate of %1 was not asked for and nothing was configured.</source>
        <translation>%1 đã được đổi tên thành %2 sau khi các ngày của nó được gửi: giấy chứng nhận hiệu chuẩn của %1 không được yêu cầu và không có gì được cấu hình.</translation>
    </message>
</context>
<context>
    <name>CalibrationTab</name>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Bật hiệu chỉnh</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Điểm hiệu chuẩn (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lấy</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Đặt</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Lấy, Đặt &amp; Cấu hình</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Số điểm:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Tính toán</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Thông tin hiệu chuẩn</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Báo cáo PDF</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>AutoSync</source>
        <translation>Tự động đồng bộ</translation>
    </message>
    <message>
        <source>1st Cal.</source>
        <translation>Hiệu chuẩn lần đầu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Vxw Path:</source>
        <translation>Thư mục Vxw:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Tệp tham chiếu T:</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Tệp tham chiếu H:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Thư mục PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Độ ổn định +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>Số điểm:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Độ chính xác +/-(°C)</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Tính</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Hiệu chỉnh</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Gộp</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Thư mục nhiệt độ:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Thư mục độ ẩm:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Thư mục cuối:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Độ lệch</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Bộ ghi dữ liệu</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Lấy tệp hiệu chuẩn từ máy chủ: </translation>
    </message>
    <message>
        <source>The calibration file could not be saved in: </source>
        <translation>Không thể lưu tệp hiệu chuẩn vào: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Mở các tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>The calibration file could not be read: </source>
        <translation>Không thể đọc tệp hiệu chuẩn: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Xóa hiệu chuẩn khỏi bộ ghi: </translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Thư mục hiệu chuẩn bộ ghi</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Thư mục PDF báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Mở tệp hiệu chuẩn tham chiếu</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Cấu hình / Cảnh báo</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Liên tục</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Rất cao</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Rất thấp</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Độ ẩm trong</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Tốc độ lấy mẫu</translation>
    </message>
    <message>
        <source>Logging interval: at most one day (01d 00h00m00s)</source>
        <translation>Khoảng thời gian ghi: tối đa một ngày (01d 00h00m00s)</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Giờ tự động bắt đầu</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Giờ tự động dừng</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Bắt đầu thủ công có trễ</translation>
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
        <translation>Thời lượng ghi</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Tối đa</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Tự bắt đầu theo nhiệt độ</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>có trễ</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Bật nút Dừng</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Bật khởi động lại thủ công</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED theo yêu cầu</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Tuyên bố độ chính xác</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Đặt lại cảnh báo thủ công</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Phiên bản firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Giấy chứng nhận hiệu chuẩn</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Cập nhật ngày hiệu chuẩn</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Chuyến hiện tại</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Số chuyến tối đa (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
</context>
<context>
    <name>ConfigFormLook</name>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Tuyên bố độ chính xác</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Không còn chuyến nào khả dụng.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Nhiệt độ trong</translation>
    </message>
</context>
<context>
    <name>ConfigTab</name>
    <message>
        <source>The logging interval is at most one day: it was set to one day.</source>
        <translation>Khoảng thời gian ghi tối đa là một ngày: đã đặt thành một ngày.</translation>
    </message>
</context>
<context>
    <name>ConfigureRun</name>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Xin lưu ý rằng bạn đã chọn (các) tùy chọn bắt đầu có thể xảy ra sau khi đạt đến giờ tự động dừng, thời điểm kết thúc việc ghi.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Giờ tự động bắt đầu đã qua.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Giờ tự động dừng đã qua.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Cấu hình bộ ghi: </translation>
    </message>
    <message>
        <source>keeping the logger PDF</source>
        <translation>giữ lại PDF của bộ ghi</translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Cấu hình thất bại: </translation>
    </message>
    <message>
        <source>writing the logger PDF</source>
        <translation>ghi PDF của bộ ghi</translation>
    </message>
    <message>
        <source>reading the logger PDF</source>
        <translation>đọc PDF của bộ ghi</translation>
    </message>
    <message>
        <source>preparing the logger PDF</source>
        <translation>chuẩn bị PDF của bộ ghi</translation>
    </message>
    <message>
        <source>the logger&apos;s volume has no folder %1</source>
        <translation>ổ đĩa của thiết bị ghi không có thư mục %1</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>đặt đồng hồ</translation>
    </message>
    <message>
        <source>writing the configuration</source>
        <translation>ghi cấu hình</translation>
    </message>
    <message>
        <source>copying the logger PDF</source>
        <translation>sao chép PDF của bộ ghi</translation>
    </message>
    <message>
        <source>sending the logger commands</source>
        <translation>gửi lệnh tới bộ ghi</translation>
    </message>
    <message>
        <source>turning the logger off</source>
        <translation>tắt bộ ghi</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; nothing was written</source>
        <translation>%1 không phải là bộ ghi đã kết nối; không có gì được ghi</translation>
    </message>
    <message>
        <source>%1 was not configured: the configuration of %2 is still running. Configure it again once that has ended.</source>
        <translation>%1 chưa được cấu hình: cấu hình của %2 vẫn đang chạy. Hãy cấu hình lại sau khi quá trình đó kết thúc.</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
</context>
<context>
    <name>DebugTab</name>
    <message>
        <source>Debug</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Đồng bộ giờ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Tạo PDF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Kiểm tra nâng cấp</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Tạo tuyên bố</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Lưu tất cả tệp</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Lấy từ cấu hình</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Tuyên bố hàng loạt</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Tuyên bố từ VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Tuyên bố cho lô</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Báo cáo xử lý nhiệt</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Kiểm tra CSV</translation>
    </message>
    <message>
        <source>No file written: the serial &quot;%1&quot; gives no file name.</source>
        <translation>Không có tệp nào được ghi: số sê-ri &quot;%1&quot; không cho ra tên tệp.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Không thể ghi %1</translation>
    </message>
</context>
<context>
    <name>FieldTextValidator</name>
    <message numerus="yes">
        <source>The field holds %n letters.</source>
        <translation>
            <numerusform>Trường chứa được %n chữ cái.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Letters left: %n.</source>
        <translation>
            <numerusform>Còn lại %n chữ cái.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The field holds %n bytes.</source>
        <translation>
            <numerusform>Trường chứa được %n byte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes left: %n.</source>
        <translation>
            <numerusform>Còn lại %n byte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n Latin letters (the Latin-1 set: A-Z, digits and Western European accented letters).</source>
        <translation>
            <numerusform>Trường này chứa được %n chữ cái Latinh (bộ Latin-1: A-Z, chữ số và chữ cái có dấu Tây Âu).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n bytes of text: a letter takes one to four.</source>
        <translation>
            <numerusform>Trường này chứa được %n byte văn bản: mỗi chữ cái chiếm từ một đến bốn byte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n letters, each with its marks.</source>
        <translation>
            <numerusform>Trường chứa được %n chữ cái, mỗi chữ cùng các dấu của nó.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not a Latin-1 letter.</source>
        <translation>&quot;%1&quot; (%2) không phải là chữ cái Latin-1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is printed by no font of this computer.</source>
        <translation>Không có phông chữ nào trên máy tính này in được &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is left out with the rest of its word after &quot;%3&quot; (%4).</source>
        <translation>&quot;%1&quot; (%2) bị bỏ cùng phần còn lại của từ sau &quot;%3&quot; (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) does not fit.</source>
        <translation>&quot;%1&quot; (%2) không còn chỗ.</translation>
    </message>
    <message>
        <source>Left out: &quot;%1&quot; (%2).</source>
        <translation>Đã bỏ: &quot;%1&quot; (%2).</translation>
    </message>
</context>
<context>
    <name>GraphTab</name>
    <message>
        <source>Graph</source>
        <translation>Biểu đồ</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Thêm / Sửa văn bản</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Đánh giá lại</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Lưu và cập nhật dữ liệu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Thu phóng vừa màn hình</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Đặt lại thu phóng</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Hiển thị thống kê</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Hiện chú giải</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Hiển thị bảng thống kê</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Chụp biểu đồ</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Đặt phạm vi biểu đồ cho PDF nhiệt độ</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Đặt phạm vi biểu đồ cho PDF độ ẩm</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Đặt điểm bắt đầu báo cáo</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Đặt điểm kết thúc báo cáo</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Sao chép biểu đồ vào bảng tạm.</translation>
    </message>
</context>
<context>
    <name>ImageField</name>
    <message>
        <source>alarm level</source>
        <translation>ngưỡng cảnh báo</translation>
    </message>
    <message>
        <source>alarm delay</source>
        <translation>độ trễ cảnh báo</translation>
    </message>
    <message>
        <source>alarm total time</source>
        <translation>tổng thời gian cảnh báo</translation>
    </message>
    <message>
        <source>alarm and calibration switches</source>
        <translation>công tắc cảnh báo và hiệu chuẩn</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte số %1</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>tên thiết bị</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>số sê-ri</translation>
    </message>
    <message>
        <source>description</source>
        <translation>mô tả</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mật khẩu</translation>
    </message>
    <message>
        <source>calibration date</source>
        <translation>ngày hiệu chuẩn</translation>
    </message>
    <message>
        <source>calibration due date</source>
        <translation>hạn hiệu chuẩn</translation>
    </message>
    <message>
        <source>start and stop options</source>
        <translation>tùy chọn bắt đầu và dừng</translation>
    </message>
    <message>
        <source>options</source>
        <translation>tùy chọn</translation>
    </message>
    <message>
        <source>recording interval</source>
        <translation>khoảng thời gian ghi</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>độ trễ bắt đầu</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>độ trễ dừng</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>giờ bắt đầu</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>giờ dừng</translation>
    </message>
    <message>
        <source>start temperature delay</source>
        <translation>độ trễ nhiệt độ bắt đầu</translation>
    </message>
    <message>
        <source>start temperature</source>
        <translation>nhiệt độ bắt đầu</translation>
    </message>
</context>
<context>
    <name>JournalNotice</name>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but this installation cannot prove that it wrote it (its key was lost, or another installation wrote it).</source>
        <translation>%1 ghi lại một lần ghi các tệp của chương trình này đã bị gián đoạn, nhưng bản cài đặt này không thể chứng minh rằng chính nó đã ghi (khóa của nó đã bị mất, hoặc một bản cài đặt khác đã ghi).</translation>
    </message>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but the files it names were changed since.</source>
        <translation>%1 ghi lại một lần ghi các tệp của chương trình này đã bị gián đoạn, nhưng các tệp mà nó nêu đã bị thay đổi kể từ đó.</translation>
    </message>
    <message>
        <source>%1 bears the name of a journal of this program, but it is none that this program can follow.</source>
        <translation>%1 mang tên một nhật ký của chương trình này, nhưng không phải là nhật ký nào mà chương trình này có thể làm theo.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its earlier content.</source>
        <translation>%1 bị thiếu: đã được đặt lại từ %2, tệp chứa nội dung trước đó của nó.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its new content.</source>
        <translation>%1 bị thiếu: đã được đặt lại từ %2, tệp chứa nội dung mới của nó.</translation>
    </message>
    <message>
        <source>The earlier content of %1 is kept in %2.</source>
        <translation>Nội dung trước đó của %1 được giữ trong %2.</translation>
    </message>
    <message>
        <source>Nothing was changed: the journal and every temporary file beside it were kept.</source>
        <translation>Không có gì bị thay đổi: nhật ký và mọi tệp tạm bên cạnh nó đều được giữ lại.</translation>
    </message>
    <message>
        <source>Nothing else was changed: the journal and the other temporary files beside it were kept.</source>
        <translation>Không có gì khác bị thay đổi: nhật ký và các tệp tạm khác bên cạnh nó đều được giữ lại.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is.</source>
        <translation>%1 đã bị thay đổi kể từ khi lần ghi bị gián đoạn và được giữ nguyên như hiện tại.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is; the copy that write was to put in its place is kept in %2.</source>
        <translation>%1 đã bị thay đổi kể từ khi lần ghi bị gián đoạn và được giữ nguyên như hiện tại; bản sao mà lần ghi đó định đặt vào chỗ của nó được giữ trong %2.</translation>
    </message>
    <message>
        <source>%1 More journals that are not followed were found and left alone: %2.</source>
        <translation>%1 Đã tìm thấy thêm các nhật ký không được thực hiện và đã giữ nguyên: %2.</translation>
    </message>
    <message>
        <source>Its files were not looked at: the journals of its folder that this installation cannot prove its own took all the time the folder may take.</source>
        <translation>Các tệp của nó không được xem xét: các nhật ký trong thư mục của nó mà bản cài đặt này không thể chứng minh là của mình đã dùng hết thời gian dành cho thư mục.</translation>
    </message>
    <message>
        <source>%1 is missing: no copy of it would make the files of the write all earlier or all new, so it was not put back.</source>
        <translation>%1 bị thiếu: không bản sao nào của nó làm cho các tệp của lần ghi đều là nội dung trước đó hoặc đều là nội dung mới, vì vậy nó không được đặt lại.</translation>
    </message>
    <message>
        <source>The new content of %1 is kept in %2.</source>
        <translation>Nội dung mới của %1 được giữ trong %2.</translation>
    </message>
    <message>
        <source>%1 holds the earlier content of a file of this program whose write was cut short, but no journal names it (the journal was removed): the files of that write may be a mix of earlier and new ones.</source>
        <translation>%1 chứa nội dung trước đây của một tệp của chương trình này mà việc ghi bị cắt ngang, nhưng không có nhật ký nào nêu tên nó (nhật ký đã bị xóa): các tệp của lần ghi đó có thể lẫn lộn tệp cũ và tệp mới.</translation>
    </message>
    <message>
        <source>Nothing was changed: every temporary file beside it was kept.</source>
        <translation>Không có gì bị thay đổi: mọi tệp tạm bên cạnh đều được giữ lại.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>The logger PDF could not be read.</source>
        <translation>Không thể đọc PDF của bộ ghi.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders as written.</source>
        <translation>PDF của bộ ghi không chứa các vị trí giữ chỗ như khi được ghi.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders: the %1 &quot;%2&quot; reads as one.</source>
        <translation>Tệp PDF của thiết bị ghi không chứa các ô giữ chỗ: %1 &quot;%2&quot; bị đọc như một ô giữ chỗ.</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>tên thiết bị</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>số sê-ri</translation>
    </message>
    <message>
        <source>description</source>
        <translation>mô tả</translation>
    </message>
    <message>
        <source>The logger PDF could not be written.</source>
        <translation>Không thể ghi PDF của bộ ghi.</translation>
    </message>
</context>
<context>
    <name>LoginGate</name>
    <message>
        <source>You will be logged out when the firmware upgrade has ended.</source>
        <translation>Bạn sẽ được đăng xuất khi việc nâng cấp phần sụn kết thúc.</translation>
    </message>
    <message>
        <source>You will be logged out when the logger&apos;s configuration has ended.</source>
        <translation>Bạn sẽ được đăng xuất khi việc cấu hình bộ ghi kết thúc.</translation>
    </message>
    <message>
        <source>You will be logged out when the production has finished the logger in hand.</source>
        <translation>Bạn sẽ được đăng xuất khi quá trình sản xuất hoàn tất bộ ghi đang xử lý.</translation>
    </message>
    <message>
        <source>The user file ended early: %1 of the users it counts are missing.
Check the list of users; a backup of the user folder can bring missing ones back.</source>
        <translation>Tệp người dùng kết thúc sớm: thiếu %1 trong số người dùng mà tệp đếm.
Hãy kiểm tra danh sách người dùng; bản sao lưu của thư mục người dùng có thể khôi phục những người bị thiếu.</translation>
    </message>
    <message>
        <source>Type the old password, then the new one twice, the same both times.</source>
        <translation>Hãy nhập mật khẩu cũ, sau đó nhập mật khẩu mới hai lần giống nhau.</translation>
    </message>
    <message>
        <source>The new password must differ from the previous one.</source>
        <translation>Mật khẩu mới phải khác mật khẩu trước đó.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Người dùng: %3 (#%4)</translation>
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
        <translation>Trang chủ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Đánh giá lại</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Bộ ghi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Bộ ghi dữ liệu / Tệp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Số sê-ri</translation>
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
        <translation>Lưu thành...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Danh sách thiết bị</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>gỡ lỗi</translation>
    </message>
    <message>
        <source>TakLcd</source>
        <translation>TakLcd</translation>
    </message>
    <message>
        <source>Create new TakLcd file</source>
        <translation>Tạo tệp TakLcd mới</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Create new Tor file</source>
        <translation>Tạo tệp Tor mới</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Tải mẫu</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Tùy chọn...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Lưu văn bản</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Lưu tệp văn bản</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Lưu Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Lưu tệp Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Lưu tệp PDF</translation>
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
        <translation>Đóng tệp này</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Đóng tất cả tệp</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Lập trình bộ ghi</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Lấy ngày hiệu chuẩn</translation>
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
        <translation>Tạo tệp Tak mới</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Đặt tất cả hiệu chỉnh hiệu chuẩn</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Đặt lại tất cả hiệu chỉnh hiệu chuẩn</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Đặt tất cả hiệu chuẩn lần đầu</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Đặt lại tất cả hiệu chuẩn lần đầu</translation>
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
        <translation>Lấy hiệu chuẩn từ đám mây</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Mở tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Thẻ sản xuất</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Xuất Excel hàng loạt</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Xuất văn bản hàng loạt</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Xuất PDF hàng loạt</translation>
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
        <translation>Sao lưu người dùng / quản trị</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Khôi phục người dùng / quản trị</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Pendra</source>
        <translation>Pendra</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Thư mục chính này không tồn tại: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Sẵn sàng, vui lòng ngắt kết nối bộ ghi: </translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Không thể ghi %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Không thể đọc %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to the logger.</source>
        <translation>Không thể sao chép %1 vào bộ ghi.</translation>
    </message>
    <message>
        <source>Could not set the logger&apos;s clock.</source>
        <translation>Không thể đặt đồng hồ của bộ ghi.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: nothing was written to it.</source>
        <translation>%1 đã bị ngắt kết nối hoặc bị đóng: không có gì được ghi vào.</translation>
    </message>
    <message>
        <source>%1: these fields changed meanwhile and keep their new value; what you entered in them was not written: %2</source>
        <translation>%1: các trường này đã thay đổi trong lúc đó và giữ giá trị mới; những gì bạn đã nhập vào chúng không được ghi: %2</translation>
    </message>
    <message>
        <source>The settings store held damaged values for these preferences; their defaults were taken:
%1</source>
        <translation>Kho cài đặt chứa giá trị bị hỏng cho các tùy chọn sau; đã dùng giá trị mặc định của chúng:
%1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Đã có phiên bản mới: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Bạn có muốn nâng cấp không?</translation>
    </message>
    <message>
        <source>To upgrade to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start an upgrade itself.</source>
        <translation>Để nâng cấp lên phiên bản %1, hãy cài đặt từ các gói của bản phân phối hoặc từ bản phát hành của dự án. Chương trình không tự tải xuống hay khởi chạy bản nâng cấp.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: %2 is shown now.</source>
        <translation>%1 đã bị ngắt kết nối hoặc đóng: hiện đang hiển thị %2.</translation>
    </message>
    <message>
        <source>The settings store %1 cannot be written (is its disk full?). These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Không thể ghi kho cài đặt %1 (ổ đĩa đã đầy?). Các tùy chọn sau không được lưu và lần khởi động tới sẽ không có chúng:
%2</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: neither updates nor the calibration certificates of the loggers plugged can be fetched. To work without the server, tick %2.</source>
        <translation>Không thể kết nối tới máy chủ %1: không thể tải bản cập nhật cũng như giấy chứng nhận hiệu chuẩn của các bộ ghi đã cắm. Để làm việc không cần máy chủ, hãy đánh dấu %2.</translation>
    </message>
    <message>
        <source>The settings store %1 would hold more than the 1 MB that is read of it (other programs&apos; keys fill it), and keeps its earlier content. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Kho cài đặt %1 sẽ vượt quá 1 MB được đọc từ nó (khóa của các chương trình khác chiếm đầy nó), nên giữ nguyên nội dung trước đó. Các tùy chọn sau không được lưu và lần khởi động tới sẽ không có chúng:
%2</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Không thể đọc cũng không thể chuyển sang bên kho cài đặt %1. Các tùy chọn sau không được lưu và lần khởi động tới sẽ không có chúng:
%2</translation>
    </message>
    <message>
        <source>The server offers version %1, older than this version %2.
Do you want to change to the older version?</source>
        <translation>Máy chủ cung cấp phiên bản %1, cũ hơn phiên bản %2 này.
Bạn có muốn chuyển sang phiên bản cũ hơn không?</translation>
    </message>
    <message>
        <source>To change to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start another version itself.</source>
        <translation>Để chuyển sang phiên bản %1, hãy cài đặt từ các gói của bản phân phối hoặc từ bản phát hành của dự án. Chương trình không tự tải xuống hay khởi chạy phiên bản khác.</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved: %2</source>
        <translation>Không có gì từ bản tải xuống của %1 được lưu: %2</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved. Choose another folder as &quot;%2&quot; in %3, or connect the drive that holds this one; then save the download with %4.</source>
        <translation>Không có gì từ bản tải xuống của %1 được lưu. Hãy chọn một thư mục khác làm &quot;%2&quot; trong %3, hoặc kết nối ổ đĩa chứa thư mục này; sau đó lưu bản tải xuống bằng %4.</translation>
    </message>
    <message>
        <source>%1 is shown now in place of %2.</source>
        <translation>Hiện đang hiển thị %1 thay cho %2.</translation>
    </message>
</context>
<context>
    <name>OpenActs</name>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>The template %1 is for model %2, but %3 is model %4: nothing was loaded.</source>
        <translation>Mẫu %1 dành cho kiểu %2, nhưng %3 là kiểu %4: không có gì được tải.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>không rõ</translation>
    </message>
    <message>
        <source>A logger is being configured: no template was loaded into %1.</source>
        <translation>Một bộ ghi đang được cấu hình: không có mẫu nào được nạp vào %1.</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>Không mở: %1</translation>
    </message>
    <message>
        <source>Nothing was loaded: %1</source>
        <translation>Không có gì được nạp: %1</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Production</source>
        <translation>Sản xuất</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Sản xuất hàng loạt</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Thư mục sản xuất</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Loại thiết bị:</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Bật đầu đọc mã vạch</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Dừng bộ ghi</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Lưu VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Lưu PDF của bộ ghi</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Kiểm tra phiên bản firmware</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lấy</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Đọc cảm biến (Min/Max, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Kiểm tra ngày và giờ &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Tắt bộ ghi</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Xóa hiệu chuẩn</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Lấy hiệu chuẩn từ máy chủ</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Tuyên bố độ chính xác</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Đổi tên VXL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kiểm tra lịch sử</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Cấu hình bộ ghi</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Nâng cấp firmware</translation>
    </message>
    <message>
        <source>Not available: no production history or rename list is kept.</source>
        <translation>Không khả dụng: không lưu lịch sử sản xuất hoặc danh sách đổi tên.</translation>
    </message>
    <message>
        <source>Serial Number ERROR: no serial number is left for this month.</source>
        <translation>LỖI số sê-ri (ERROR): không còn số sê-ri nào cho tháng này.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Thư mục chính</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>%1 holds the program&apos;s own files (users, audit trail, settings or a backup of them): no file is saved or exported there.</source>
        <translation>%1 chứa các tệp riêng của chương trình (người dùng, nhật ký kiểm tra, cài đặt hoặc bản sao lưu của chúng): không tệp nào được lưu hoặc xuất vào đó.</translation>
    </message>
    <message>
        <source>%1 holds other files. A backup goes into an empty folder of its own (or the folder of an earlier backup): no file is saved into a backup&apos;s folder afterwards.</source>
        <translation>%1 chứa các tệp khác. Bản sao lưu được đặt vào một thư mục trống riêng (hoặc thư mục của một bản sao lưu trước đó): sau đó không tệp nào được lưu vào thư mục của bản sao lưu.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Độ ẩm trong (%RH)</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Ngày &amp; Giờ</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Nhiệt độ (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Độ ẩm (%RH)</translation>
    </message>
</context>
<context>
    <name>ReadingText</name>
    <message>
        <source>%1 is missing.</source>
        <translation>Thiếu %1.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is never followed.</source>
        <translation>%1 là một liên kết tượng trưng, không bao giờ được đi theo.</translation>
    </message>
    <message>
        <source>%1 is a FIFO, a socket or a device, which is never read.</source>
        <translation>%1 là một FIFO, một socket hoặc một thiết bị, không bao giờ được đọc.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 là một thư mục, không phải tệp.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 là một tệp, không phải thư mục.</translation>
    </message>
    <message>
        <source>%1 is larger than any file of its kind.</source>
        <translation>%1 lớn hơn mọi tệp cùng loại.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Không thể đọc %1.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: a folder on its way is none (a file, a link that leads nowhere or a loop of links stands there).</source>
        <translation>Không thể truy cập %1: một thư mục trên đường dẫn không phải là thư mục (ở đó là một tệp, một liên kết không dẫn đến đâu hoặc một vòng lặp liên kết).</translation>
    </message>
    <message>
        <source>%1 was not read: the reading was stopped.</source>
        <translation>%1 chưa được đọc: việc đọc đã bị dừng.</translation>
    </message>
</context>
<context>
    <name>ReassessmentGroup</name>
    <message>
        <source>%1 does not hold the recording of %2: it was not read.</source>
        <translation>%1 không chứa bản ghi của %2: tệp không được đọc.</translation>
    </message>
    <message>
        <source>The recording of %1 was not read again: %2 no longer holds it.</source>
        <translation>Bản ghi của %1 không được đọc lại: %2 không còn chứa nó.</translation>
    </message>
    <message>
        <source>%1 holds no readings: there is nothing to reassess.</source>
        <translation>%1 không có số đo nào: không có gì để đánh giá lại.</translation>
    </message>
</context>
<context>
    <name>SaveActs</name>
    <message>
        <source>the folder does not exist</source>
        <translation>thư mục không tồn tại</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>không thể ghi vào thư mục</translation>
    </message>
    <message>
        <source>the name is a symbolic link, which is never followed</source>
        <translation>tên này là một liên kết tượng trưng, không bao giờ được theo</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>tệp ở chế độ chỉ đọc</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>không thể ghi tệp</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Đã lưu:</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Không thể ghi %1: %2</translation>
    </message>
    <message>
        <source>every copy of this name is taken</source>
        <translation>mọi bản sao của tên này đều đã được dùng</translation>
    </message>
    <message>
        <source>(%1 holds another recording and was kept)</source>
        <translation>(%1 chứa một bản ghi khác và được giữ lại)</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tệp văn bản (*.txt);;Tệp Excel (*.csv);;Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Lưu tệp thành...</translation>
    </message>
    <message>
        <source>the selection changed meanwhile: %1 was disconnected, closed or read afresh</source>
        <translation>vùng chọn đã thay đổi trong lúc đó: %1 đã bị ngắt kết nối, bị đóng hoặc được đọc lại</translation>
    </message>
    <message>
        <source>no file of this type can be written</source>
        <translation>không thể ghi tệp thuộc loại này</translation>
    </message>
    <message>
        <source>No PDF viewer could be started for %1</source>
        <translation>Không thể khởi động trình xem PDF cho %1</translation>
    </message>
    <message>
        <source>%1 holds this recording already: nothing was written.</source>
        <translation>%1 đã chứa bản ghi này: không có gì được ghi.</translation>
    </message>
    <message>
        <source>(%1 holds this recording with a note or a configuration of its own and was kept)</source>
        <translation>(%1 chứa bản ghi này cùng ghi chú hoặc cấu hình riêng của nó và được giữ lại)</translation>
    </message>
    <message>
        <source>it changed since it was opened (it holds another recording, or a note of its own) and was kept as it is. File &gt; Save saves the note with this recording into the output folder.</source>
        <translation>tệp đã thay đổi kể từ khi được mở (chứa một bản ghi khác, hoặc một ghi chú riêng) và được giữ nguyên. Tệp &gt; Lưu sẽ lưu ghi chú cùng bản ghi này vào thư mục đầu ra.</translation>
    </message>
    <message>
        <source>(%1 It was left as it is.)</source>
        <translation>(%1 Nó được để nguyên như cũ.)</translation>
    </message>
</context>
<context>
    <name>SecondInstance</name>
    <message>
        <source>Talverin Manager is already running.</source>
        <translation>Talverin Manager đang chạy.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created, as its folder may not be written to.</source>
        <translation>Không thể khởi động Talverin Manager: không thể tạo tệp khóa %1 vì không được phép ghi vào thư mục của nó.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created or written. Check that the disk is not full and that its folder exists.</source>
        <translation>Không thể khởi động Talverin Manager: không thể tạo hoặc ghi tệp khóa %1. Hãy kiểm tra xem đĩa có bị đầy không và thư mục của nó có tồn tại không.</translation>
    </message>
</context>
<context>
    <name>ServerAnswer</name>
    <message>
        <source>no answer</source>
        <translation>không có phản hồi</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>kết nối bị từ chối</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>trạng thái HTTP %1</translation>
    </message>
    <message>
        <source>HTTP status %1, not what was asked for</source>
        <translation>trạng thái HTTP %1, nhưng không phải nội dung được yêu cầu</translation>
    </message>
    <message>
        <source>no HTTP reply</source>
        <translation>không phải phản hồi HTTP</translation>
    </message>
    <message>
        <source>reply broken off</source>
        <translation>phản hồi bị ngắt giữa chừng</translation>
    </message>
    <message>
        <source>reply larger than %1 KB</source>
        <translation>phản hồi lớn hơn %1 KB</translation>
    </message>
    <message>
        <source>reply unreadable</source>
        <translation>không đọc được phản hồi</translation>
    </message>
    <message>
        <source>reply not in time</source>
        <translation>phản hồi không đến kịp</translation>
    </message>
</context>
<context>
    <name>ShortDataFile</name>
    <message>
        <source>%1 is shorter than any %2 data file (%3 bytes, where every one holds at least %4): it may be damaged.</source>
        <translation>%1 ngắn hơn mọi tệp dữ liệu %2 (%3 byte, trong khi mỗi tệp có ít nhất %4): tệp có thể đã bị hỏng.</translation>
    </message>
</context>
<context>
    <name>TemplateTab</name>
    <message>
        <source>Template</source>
        <translation>Mẫu</translation>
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
        <translation>Quản trị</translation>
    </message>
    <message>
        <source>The template file cannot be read: %1</source>
        <translation>Không thể đọc tệp mẫu: %1</translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Sẵn sàng: hãy kết nối %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Sẵn sàng: hãy kết nối bộ ghi...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Chọn một mẫu</translation>
    </message>
    <message>
        <source>A template button configures loggers: %1</source>
        <translation>Nút mẫu sẽ cấu hình các bộ ghi: %1</translation>
    </message>
</context>
<context>
    <name>UserFolderBackup</name>
    <message>
        <source>Restore: name and password of an administrator of the backup</source>
        <translation>Khôi phục: tên và mật khẩu của một quản trị viên của bản sao lưu</translation>
    </message>
    <message>
        <source>No administrator of the backup was given.</source>
        <translation>Chưa nhập quản trị viên của bản sao lưu.</translation>
    </message>
    <message>
        <source>%1 is not an active administrator of this backup, or the password is wrong.
Only an administrator of the backup may restore it here: ask one to give their name and password.</source>
        <translation>%1 không phải là quản trị viên đang hoạt động của bản sao lưu này, hoặc mật khẩu sai.
Chỉ quản trị viên của bản sao lưu mới được khôi phục tại đây: hãy nhờ một quản trị viên nhập tên và mật khẩu.</translation>
    </message>
    <message>
        <source>The user file cannot be read. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Không thể đọc tệp người dùng. Tệp đã được giữ lại dưới tên:
%1
Không ai có thể đăng nhập cho đến khi quản trị viên khôi phục bản sao lưu của thư mục người dùng.</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Khôi phục bản sao lưu...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Thư mục đích sao lưu</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sao lưu thất bại.
Lỗi</translation>
    </message>
    <message>
        <source>Backup cancelled.
No backup was written into %1.</source>
        <translation>Đã hủy sao lưu.
Không có bản sao lưu nào được ghi vào %1.</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>Đã sao lưu xong.
%1
Thành công</translation>
    </message>
    <message>
        <source>The folder keeps its earlier files. Check that it may be written to and that the disk is not full.</source>
        <translation>Thư mục vẫn giữ các tệp trước đó. Hãy kiểm tra xem có được ghi vào thư mục không và đĩa có bị đầy không.</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Thư mục khôi phục</translation>
    </message>
    <message>
        <source>Restore cancelled.
Nothing was restored.</source>
        <translation>Đã hủy khôi phục.
Không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>This backup has no manifest: its files cannot be checked. Restore anyway?</source>
        <translation>Bản sao lưu này không có tệp kê khai: không thể kiểm tra các tệp của nó. Vẫn khôi phục?</translation>
    </message>
    <message>
        <source>Choose another backup: a folder this program wrote, with its files as they were written.</source>
        <translation>Hãy chọn bản sao lưu khác: một thư mục do chương trình này ghi, với các tệp giữ nguyên như khi được ghi.</translation>
    </message>
    <message>
        <source>Restore Failed.</source>
        <translation>Khôi phục thất bại.</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success</source>
        <translation>Đã khôi phục xong.
%1
Thành công</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Hãy khởi động lại ứng dụng...</translation>
    </message>
    <message>
        <source>The users cannot be read: %1
Nobody can log in until %2 is the folder that holds them.</source>
        <translation>Không thể đọc người dùng: %1
Không ai có thể đăng nhập cho đến khi %2 là thư mục chứa họ.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but its check was cancelled: whether Restore takes it is not known.</source>
        <translation>Bản sao lưu đã được ghi vào %1, nhưng việc kiểm tra nó đã bị hủy: không biết thao tác khôi phục có chấp nhận nó hay không.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but Restore would refuse it: %2</source>
        <translation>Bản sao lưu đã được ghi vào %1, nhưng thao tác khôi phục sẽ từ chối nó: %2</translation>
    </message>
    <message>
        <source>The user file holds no administrator who can log in, so nobody could manage the users. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Tệp người dùng không có quản trị viên nào có thể đăng nhập, nên không ai có thể quản lý người dùng. Tệp đã được giữ lại dưới tên:
%1
Không ai có thể đăng nhập cho đến khi quản trị viên khôi phục bản sao lưu của thư mục người dùng.</translation>
    </message>
    <message>
        <source>The user file is missing, and its copy could not be put back in its place:
%1
Nobody can log in until it is put back (check that the user folder may be written to, then start again) or an administrator restores a backup of the user folder.</source>
        <translation>Tệp người dùng bị thiếu, và bản sao của nó không thể được đặt lại vào chỗ cũ:
%1
Không ai có thể đăng nhập cho đến khi bản sao được đặt lại (hãy kiểm tra rằng thư mục người dùng có thể ghi được, rồi khởi động lại) hoặc quản trị viên khôi phục bản sao lưu của thư mục người dùng.</translation>
    </message>
</context>
<context>
    <name>UsersTab</name>
    <message>
        <source>User / Admin</source>
        <translation>Người dùng / Quản trị</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Họ:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Mật khẩu phải có ít nhất 6 ký tự, bao gồm tối thiểu 1 chữ số và 1 chữ in hoa.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Nhập lại mật khẩu:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID nhân viên:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Tài khoản hết hạn:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Mật khẩu hết hạn (ngày):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Cấp truy cập:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Quản trị viên</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Người xem</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Hoạt động?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Sau khi mật khẩu hết hạn, tài khoản có thể được mở khóa bởi:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Thời gian chờ trước khi đăng xuất (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Thêm thông báo vào nhật ký kiểm tra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Nhật ký kiểm tra</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Cảnh báo!

Mật khẩu không đúng, vui lòng thử lại...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Tên người dùng này đã được sử dụng: </translation>
    </message>
    <message>
        <source>The last administrator who can log in must stay one.</source>
        <translation>Quản trị viên cuối cùng có thể đăng nhập phải vẫn là quản trị viên.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be deactivated.</source>
        <translation>Không thể vô hiệu hóa quản trị viên cuối cùng có thể đăng nhập.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be removed.</source>
        <translation>Không thể xóa quản trị viên cuối cùng có thể đăng nhập.</translation>
    </message>
    <message>
        <source>The user who is logged in cannot be removed.</source>
        <translation>Không thể xóa người dùng đang đăng nhập.</translation>
    </message>
    <message>
        <source>The automatic logout needs a time of at least 1 minute.</source>
        <translation>Thời gian tự động đăng xuất phải tối thiểu 1 phút.</translation>
    </message>
    <message>
        <source>(The first %1 bytes of this day are not shown here; the whole trail is in %2)</source>
        <translation>(%1 byte đầu tiên của ngày này không được hiển thị ở đây; toàn bộ nhật ký nằm trong %2)</translation>
    </message>
    <message>
        <source>The account cannot end at %1: that time has passed. It still ends at %2.</source>
        <translation>Tài khoản không thể kết thúc vào %1: thời điểm đó đã qua. Tài khoản vẫn kết thúc vào %2.</translation>
    </message>
    <message>
        <source>A user keeps at least one access level, so %1 stays ticked. Tick the level the user is to have first, then untick %1.</source>
        <translation>Người dùng luôn giữ ít nhất một cấp truy cập, nên %1 vẫn được đánh dấu. Hãy đánh dấu cấp mà người dùng cần có trước, rồi bỏ đánh dấu %1.</translation>
    </message>
</context>
</TS>
