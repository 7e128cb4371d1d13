<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessRights</name>
    <message>
        <source>Nobody is logged in.</source>
        <translation>No hay ningún usuario conectado.</translation>
    </message>
    <message>
        <source>Your access level does not allow opening or closing files.</source>
        <translation>Su nivel de acceso no permite abrir ni cerrar archivos.</translation>
    </message>
    <message>
        <source>Your access level does not allow saving files.</source>
        <translation>Su nivel de acceso no permite guardar archivos.</translation>
    </message>
    <message>
        <source>Your access level does not allow exporting files.</source>
        <translation>Su nivel de acceso no permite exportar archivos.</translation>
    </message>
    <message>
        <source>Your access level does not allow configuring loggers.</source>
        <translation>Su nivel de acceso no permite configurar registradores.</translation>
    </message>
    <message>
        <source>This needs the administrator access level.</source>
        <translation>Esto requiere el nivel de acceso de administrador.</translation>
    </message>
</context>
<context>
    <name>AlarmOrder</name>
    <message>
        <source>the alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5)</source>
        <translation>los niveles de alarma de %1 no están en orden: %2 (%3) debe estar por encima de %4 (%5)</translation>
    </message>
</context>
<context>
    <name>AuditTrail</name>
    <message>
        <source>The audit trail cannot be written: %1</source>
        <translation>No se puede escribir el registro de auditoría: %1</translation>
    </message>
</context>
<context>
    <name>BackupFolderWait</name>
    <message>
        <source>Reading the backup folder...</source>
        <translation>Leyendo la carpeta de la copia de seguridad...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Monaco&apos;; font-size:12pt;&quot;&gt;1.05.24 - 10/07/2017: Primera versión pública: descarga, gráfico y tabla de datos de registradores TakLcd&lt;br /&gt;1.05.27 - 10/21/2017: Exportación de texto y CSV; separador y marca decimal en las preferencias&lt;br /&gt;1.05.30 - 11/04/2017: Informe PDF de datos con resumen, gráfico y estadísticas&lt;br /&gt;1.05.33 - 11/18/2017: Registradores TakLcdMu: curva de humedad y alarmas&lt;br /&gt;1.05.36 - 12/02/2017: Lista de dispositivos con varios registradores a la vez&lt;br /&gt;1.06.01 - 12/16/2017: Temperatura cinética media en las estadísticas&lt;br /&gt;1.06.04 - 12/30/2017: Guardado automático de un registrador descargado&lt;br /&gt;1.06.07 - 01/13/2018: Pestaña de configuración: opciones de inicio y parada&lt;br /&gt;1.06.10 - 01/27/2018: Retardos de alarma y totales por nivel&lt;br /&gt;1.06.13 - 02/10/2018: Temas y colores del gráfico en las preferencias&lt;br /&gt;1.07.01 - 02/24/2018: Descarga más rápida de registradores con la memoria llena&lt;br /&gt;1.07.04 - 03/10/2018: Reloj del registrador ajustado en la zona horaria elegida&lt;br /&gt;1.07.07 - 03/24/2018: Subcarpetas por fecha, número de serie, nombre o descripción&lt;br /&gt;1.07.10 - 04/07/2018: Registradores oTub: dos canales de temperatura&lt;br /&gt;1.07.13 - 04/21/2018: Protección con contraseña de registradores y archivos&lt;br /&gt;1.08.01 - 05/05/2018: Tabla de estadísticas junto al gráfico&lt;br /&gt;1.08.04 - 05/19/2018: Estadísticas del zoom y marcas de mínimo/máximo&lt;br /&gt;1.08.07 - 06/02/2018: Plantilla PDF del registrador escrita al configurar&lt;br /&gt;1.08.10 - 06/16/2018: Actualización del firmware de registradores TakLcd&lt;br /&gt;1.08.13 - 06/30/2018: La actualización del firmware conserva la configuración del registrador&lt;br /&gt;1.09.01 - 07/14/2018: Páginas de lecturas en el informe PDF&lt;br /&gt;1.09.04 - 07/28/2018: Marcadores en el gráfico y en el informe&lt;br /&gt;1.09.07 - 08/11/2018: Gráfico de varios registradores sincronizado por fecha y hora&lt;br /&gt;1.09.10 - 08/25/2018: Gráfico de varios registradores sincronizado desde el primer registro&lt;br /&gt;1.09.13 - 09/08/2018: Búsqueda de actualizaciones al iniciar, desactivable&lt;br /&gt;1.10.01 - 09/22/2018: Etiquetas en chino y japonés en el informe PDF&lt;br /&gt;1.10.04 - 10/06/2018: Traducciones al danés, alemán, francés y neerlandés&lt;br /&gt;1.10.07 - 10/20/2018: Traducciones al italiano, polaco, portugués y español&lt;br /&gt;1.10.10 - 11/03/2018: Traducción al vietnamita&lt;br /&gt;1.11.01 - 11/17/2018: Registradores TakMu: temperatura y humedad&lt;br /&gt;1.11.04 - 12/01/2018: Opciones del menú LCD de registradores TakLcdMu&lt;br /&gt;1.11.07 - 12/15/2018: Botones de plantilla para configuraciones repetidas&lt;br /&gt;1.11.10 - 12/29/2018: Administración de plantillas con su propia contraseña&lt;br /&gt;1.12.01 - 01/12/2019: Coeficientes de calibración descargados para registradores oTub&lt;br /&gt;1.12.04 - 01/27/2019: Enlace al certificado de calibración en el informe PDF&lt;br /&gt;1.12.07 - 02/10/2019: Reevaluación de alarmas en un intervalo elegido&lt;br /&gt;1.12.10 - 02/24/2019: Texto añadido al gráfico de un archivo guardado&lt;br /&gt;1.13.01 - 03/10/2019: Imagen JPG del gráfico guardada con los demás archivos&lt;br /&gt;1.13.04 - 03/24/2019: Copia del gráfico al portapapeles&lt;br /&gt;1.13.07 - 04/07/2019: Retardo del botón de inicio de registradores TakLcdMu&lt;br /&gt;1.13.10 - 04/21/2019: Contadores de viajes en la pestaña de configuración&lt;br /&gt;1.14.01 - 05/05/2019: Nivel de batería de los registradores conectados&lt;br /&gt;1.14.04 - 05/19/2019: La leyenda se puede mover en el gráfico&lt;br /&gt;1.14.07 - 06/02/2019: Declaración de precisión para la producción&lt;br /&gt;1.14.10 - 06/16/2019: Registro de producción por año&lt;br /&gt;1.15.01 - 06/30/2019: Administración de usuarios con niveles de acceso&lt;br /&gt;1.15.04 - 07/14/2019: Registro de auditoría diario de las acciones de los usuarios&lt;br /&gt;1.15.07 - 07/28/2019: Cierre de sesión automático tras un tiempo definido&lt;br /&gt;1.15.10 - 08/11/2019: Copia de seguridad y restauración de los archivos de usuarios&lt;br /&gt;1.16.01 - 08/25/2019: Reglas de contraseña y cambio de contraseña obligatorio&lt;br /&gt;1.16.04 - 09/08/2019: Dibujo más rápido de registros largos&lt;br /&gt;1.16.07 - 09/22/2019: Colores de la tabla de datos para valores en alarma&lt;br /&gt;1.16.10 - 10/06/2019: Fahrenheit en todo el gráfico, las tablas y los informes&lt;br /&gt;1.17.01 - 10/20/2019: Zonas horarias de media hora y cuarto de hora&lt;br /&gt;1.17.04 - 11/03/2019: PDF abierto tras guardar si se solicita&lt;br /&gt;1.17.07 - 11/17/2019: Mejor detección de los volúmenes de los registradores&lt;br /&gt;1.17.10 - 12/01/2019: Actualización de la fecha de calibración desde el servidor de certificados&lt;br /&gt;1.18.01 - 12/15/2019: Informe del protocolo de tratamiento térmico&lt;br /&gt;1.18.04 - 12/29/2019: Informe de calidad para lotes de producción&lt;br /&gt;1.18.07 - 01/12/2020: Archivos de firmware en formato Intel HEX o imagen&lt;br /&gt;1.18.10 - 01/26/2020: Actualización del firmware de registradores TakLcdMu y TakMu&lt;br /&gt;1.19.01 - 02/09/2020: Actualización del firmware de registradores oTub&lt;br /&gt;1.19.04 - 02/23/2020: PDF del registrador con gráfico de humedad&lt;br /&gt;1.19.07 - 03/08/2020: Bandas de alarma rellenas en el gráfico&lt;br /&gt;1.19.10 - 03/22/2020: Rangos del gráfico del informe tomados del gráfico&lt;br /&gt;1.20.01 - 04/05/2020: Rango del gráfico de humedad del informe&lt;br /&gt;1.20.04 - 04/19/2020: Correcciones en la exportación CSV de varios registradores&lt;br /&gt;1.20.07 - 05/03/2020: Correcciones en la reevaluación de alarmas de humedad&lt;br /&gt;1.20.10 - 05/18/2020: Versión de mantenimiento: correcciones de estabilidad y traducción&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nombre de la aplicación</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Made for the people who keep goods cold, by the Talverin team.</source>
        <translation>Hecho por el equipo de Talverin para quienes mantienen los productos en frío.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server&apos;s reply was larger than %1 KB and was dropped.</source>
        <translation>La respuesta del servidor superaba %1 KB y se ha descartado.</translation>
    </message>
    <message>
        <source>The server&apos;s reply did not arrive in time and was dropped.</source>
        <translation>La respuesta del servidor no llegó a tiempo y se ha descartado.</translation>
    </message>
    <message>
        <source>The server&apos;s reply came in a form that cannot be read and was dropped.</source>
        <translation>La respuesta del servidor llegó en un formato que no se puede leer y se ha descartado.</translation>
    </message>
    <message>
        <source>The server&apos;s reply broke off before its end and was dropped.</source>
        <translation>La respuesta del servidor se interrumpió antes de su final y se ha descartado.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was no HTTP reply and was dropped.</source>
        <translation>La respuesta del servidor no era una respuesta HTTP y se ha descartado.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>The settings store could not be read and the default preferences apply; its damaged file is %1.</source>
        <translation>No se pudo leer la configuración y se aplican las preferencias predeterminadas; el archivo dañado es %1.</translation>
    </message>
    <message>
        <source>Unreadable values were dropped from the settings store: %1.</source>
        <translation>Se eliminaron valores ilegibles de la configuración: %1.</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside: the default preferences apply, and changes to them are not kept while it stays there.</source>
        <translation>No se pudo leer ni apartar el archivo de configuración %1: se aplican las preferencias predeterminadas y sus cambios no se guardan mientras siga allí.</translation>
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
        <translation>Tipo de registrador:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Versión de firmware actual:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nuevo archivo de firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nueva versión de firmware:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Actualización de firmware... %1 %2</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Abrir archivo</translation>
    </message>
    <message>
        <source>%1 (*.hex *.vxf)</source>
        <translation>%1 (*.hex *.vxf)</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Esperando a que el registrador se reinicie...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>El registrador no ha respondido en %1 s.</translation>
    </message>
    <message>
        <source>Its configuration is kept in %1.</source>
        <translation>Su configuración se conserva en %1.</translation>
    </message>
    <message>
        <source>No logger is connected.</source>
        <translation>No hay ningún registrador conectado.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a firmware image for this logger.</source>
        <translation>El archivo de firmware %1 no es una imagen de firmware para este registrador.</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be written.</source>
        <translation>No se puede escribir la copia de seguridad de la configuración %1.</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Reiniciar registrador</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparar actualización de firmware</translation>
    </message>
    <message>
        <source>The upgrade request cannot be written to the logger.</source>
        <translation>No se puede escribir la solicitud de actualización en el registrador.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de firmware %1.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a valid Intel HEX file.</source>
        <translation>El archivo de firmware %1 no es un archivo Intel HEX válido.</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged: its checksum does not match.</source>
        <translation>El archivo de firmware %1 está dañado: su suma de comprobación no coincide.</translation>
    </message>
    <message>
        <source>The firmware file %1 has the wrong size for a firmware image.</source>
        <translation>El archivo de firmware %1 tiene un tamaño incorrecto para una imagen de firmware.</translation>
    </message>
    <message>
        <source>The firmware file %1 is for another logger model.</source>
        <translation>El archivo de firmware %1 es para otro modelo de registrador.</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no firmware version for this logger model.</source>
        <translation>El archivo de firmware %1 no contiene ninguna versión de firmware para este modelo de registrador.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Cargar firmware...</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger.</source>
        <translation>No se puede escribir el firmware en el registrador.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Reconfigurar el registrador...</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be read; it is kept.</source>
        <translation>No se puede leer la copia de seguridad de la configuración %1; se conserva.</translation>
    </message>
    <message>
        <source>The configuration cannot be written back to the logger. It is kept in %1.</source>
        <translation>No se puede volver a escribir la configuración en el registrador. Se conserva en %1.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Actualización completada...</translation>
    </message>
    <message>
        <source>The firmware file %1 is neither an Intel HEX file (.hex) nor a firmware image (.vxf).</source>
        <translation>El archivo de firmware %1 no es ni un archivo Intel HEX (.hex) ni una imagen de firmware (.vxf).</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>El archivo de firmware %1 está vacío.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: this dialog upgrades no other logger. Open it again for the logger to upgrade.</source>
        <translation>%1 se desconectó o se cerró: este diálogo no actualiza ningún otro registrador. Ábralo de nuevo para el registrador que desea actualizar.</translation>
    </message>
    <message>
        <source>%1 on %2 is another unit with the same serial number: nothing is written to it.</source>
        <translation>%1 en %2 es otra unidad con el mismo número de serie: no se escribe nada en ella.</translation>
    </message>
    <message>
        <source>The logger read from %1 is not %2 back from its restart: nothing was written to it. The configuration of %2 is kept in %3.</source>
        <translation>El registrador leído en %1 no es %2 de vuelta de su reinicio: no se escribió nada en él. La configuración de %2 se conserva en %3.</translation>
    </message>
    <message>
        <source>The upgrade request could not be taken back from %1.</source>
        <translation>No se pudo retirar la solicitud de actualización de %1.</translation>
    </message>
    <message>
        <source>The upgrade request was taken back from %1.</source>
        <translation>Se retiró la solicitud de actualización de %1.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: every name for it in %1 is taken.</source>
        <translation>No se puede escribir la copia de seguridad de la configuración: todos los nombres posibles en %1 están ocupados.</translation>
    </message>
    <message>
        <source>The configuration backup %1 was changed or removed during the upgrade: the configuration written back is the one backed up, and the file was left as it is.</source>
        <translation>La copia de seguridad de la configuración %1 se modificó o eliminó durante la actualización: la configuración escrita de nuevo es la respaldada y el archivo se dejó tal como está.</translation>
    </message>
    <message>
        <source>The data file of %1 cannot be read: nothing was written to it.</source>
        <translation>No se puede leer el archivo de datos de %1: no se escribió nada en él.</translation>
    </message>
    <message>
        <source>%1 was disconnected before its configuration was written back. The configuration is kept in %2.</source>
        <translation>%1 se desconectó antes de que se volviera a escribir su configuración. La configuración se conserva en %2.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: %1</source>
        <translation>No se puede escribir la copia de seguridad de la configuración: %1</translation>
    </message>
    <message>
        <source>The upgrade of %1 did not start: %2.</source>
        <translation>La actualización de %1 no se inició: %2.</translation>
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
        <translation>Menú LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>N.º de lecturas</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Fecha / Hora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Inicio / Parada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opciones de LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostrar alarmas</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alternar temp./hum.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. grande / Temp. pequeña</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Automatic save failed: </source>
        <translation>Error en el guardado automático: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Descripción del certificado de calibración actualizada:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Fechas del certificado de calibración actualizadas:</translation>
    </message>
    <message>
        <source>An interrupted write had left the files of the logger volume %1 incomplete: they were made whole again.</source>
        <translation>Una escritura interrumpida había dejado incompletos los archivos del volumen del registrador %1: se han vuelto a completar.</translation>
    </message>
    <message>
        <source>The recording is empty and was not saved: %1 exists already.</source>
        <translation>La grabación está vacía y no se ha guardado: %1 ya existe.</translation>
    </message>
    <message>
        <source>The saved files %1 were kept; this download was saved as %2.</source>
        <translation>Se han conservado los archivos guardados %1; esta descarga se ha guardado como %2.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 came after its request was given up and was dropped.</source>
        <translation>La respuesta del servidor %1 llegó después de abandonarse su solicitud y se ha descartado.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 came after its request was given up and was dropped.</source>
        <translation>La respuesta del servidor %1 para el registrador %2 llegó después de abandonarse su solicitud y se ha descartado.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be read.</source>
        <translation>No se ha podido leer el archivo de calibración de %1.</translation>
    </message>
    <message>
        <source>The calibration file for %1 names no valid sensor id.</source>
        <translation>El archivo de calibración de %1 no indica ningún ID de sensor válido.</translation>
    </message>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>ERROR de calibración de %1: %2 puntos; un registrador admite como máximo %3.</translation>
    </message>
    <message>
        <source>The calibration dates of %1 from the server cannot be read.</source>
        <translation>No se pueden leer las fechas de calibración de %1 del servidor.</translation>
    </message>
    <message>
        <source>Reply %1: %2</source>
        <translation>Respuesta %1: %2</translation>
    </message>
    <message>
        <source>Logger %1, reply %2: %3</source>
        <translation>Registrador %1, respuesta %2: %3</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for %2 is no calibration file (plain text starting with [Settings]) and was dropped.</source>
        <translation>La respuesta del servidor %1 para %2 no es un archivo de calibración (texto plano que empieza por [Settings]) y se ha descartado.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: it was asked for before that logger was read afresh, and the unit read since gets nothing of it.</source>
        <translation>La respuesta del servidor %1 para el registrador %2 se ha descartado: se solicitó antes de que ese registrador se volviera a leer, y la unidad leída desde entonces no recibe nada de ella.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was disconnected or closed.</source>
        <translation>La respuesta del servidor %1 para el registrador %2 se ha descartado: ese registrador se desconectó o se cerró.</translation>
    </message>
    <message>
        <source>The file %1 held no key proving this program&apos;s interrupted writes its own; it was moved aside as %2, and a new key is kept in its place.</source>
        <translation>El archivo %1 no contenía ninguna clave que demuestre que las escrituras interrumpidas son del propio programa; se apartó como %2 y en su lugar se guarda una clave nueva.</translation>
    </message>
    <message>
        <source>The key proving this program&apos;s interrupted writes its own cannot be kept in %1. It is held until the program ends: a write cut short from now on is not proven this program&apos;s own after a restart.</source>
        <translation>La clave que demuestra que las escrituras interrumpidas son del propio programa no se puede guardar en %1. Se conserva hasta que el programa termine: una escritura interrumpida a partir de ahora no se podrá demostrar como propia del programa tras un reinicio.</translation>
    </message>
    <message>
        <source>The logger on %1 was not read: its data file %2 cannot be read.</source>
        <translation>El registrador en %1 no se ha leído: su archivo de datos %2 no se puede leer.</translation>
    </message>
    <message>
        <source>The settings store does not say whether user administration is on: it was damaged or missing. As the user folder holds users, user administration stays on and the login comes first. This was written to the audit trail.</source>
        <translation>El almacén de configuración no indica si la administración de usuarios está activada: estaba dañado o faltaba. Como la carpeta de usuarios contiene usuarios, la administración de usuarios sigue activada y el inicio de sesión va primero. Esto se ha escrito en el registro de auditoría.</translation>
    </message>
    <message>
        <source>The time zone the computer names (TZ=%1) is not one known here: the loggers&apos; clocks are set in the time zone %2.</source>
        <translation>La zona horaria que indica el ordenador (TZ=%1) no se conoce aquí: los relojes de los registradores se ajustan en la zona horaria %2.</translation>
    </message>
    <message>
        <source>The computer names no time zone known here: the loggers&apos; clocks are set in the time zone %1.</source>
        <translation>El ordenador no indica ninguna zona horaria conocida aquí: los relojes de los registradores se ajustan en la zona horaria %1.</translation>
    </message>
    <message>
        <source>Choose the lab&apos;s zone in File &gt; Preferences..., General tab, &quot;Time Zone:&quot;.</source>
        <translation>Elija la zona horaria del laboratorio en Archivo &gt; Preferencias..., pestaña General, &quot;Zona horaria:&quot;.</translation>
    </message>
    <message>
        <source>The logger on %1 waits until %2 on %3 is disconnected: one logger of a family is read at a time.</source>
        <translation>El registrador en %1 espera hasta que se desconecte %2 en %3: se lee un solo registrador de cada familia a la vez.</translation>
    </message>
    <message>
        <source>The download was saved as %1.</source>
        <translation>La descarga se ha guardado como %1.</translation>
    </message>
    <message>
        <source>The update check failed: the server&apos;s version text %1 names no version.</source>
        <translation>La comprobación de actualizaciones ha fallado: el texto de versión %1 del servidor no indica ninguna versión.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be updated: %2.</source>
        <translation>No se ha podido actualizar el certificado de calibración de %1: %2.</translation>
    </message>
    <message>
        <source>The update check at the server %1 failed: %2.</source>
        <translation>La comprobación de actualizaciones en el servidor %1 ha fallado: %2.</translation>
    </message>
    <message>
        <source>The calibration coefficients for %1 could not be downloaded: %2.</source>
        <translation>No se han podido descargar los coeficientes de calibración de %1: %2.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be downloaded: %2.</source>
        <translation>No se ha podido descargar el certificado de calibración de %1: %2.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be downloaded: %2.</source>
        <translation>No se ha podido descargar el archivo de calibración de %1: %2.</translation>
    </message>
    <message>
        <source>Calibration file not found on the server: %1 (%2).</source>
        <translation>No se encontró el archivo de calibración en el servidor: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 lies on the logger volume %2: a logger&apos;s files are its own, and no file is saved or exported onto its volume.</source>
        <translation>%1 está en el volumen del registrador %2: los archivos de un registrador son suyos, y no se guarda ni exporta ningún archivo en su volumen.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was renamed %3 since it was asked for, and gets nothing of it.</source>
        <translation>La respuesta del servidor %1 para el registrador %2 se ha descartado: ese registrador se renombró como %3 después de solicitarla y no recibe nada de ella.</translation>
    </message>
    <message>
        <source>%1 This download was saved beside it as %2.</source>
        <translation>%1 Esta descarga se ha guardado a su lado como %2.</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Sin contraseña</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Introduzca la nueva contraseña</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Confirme la nueva contraseña</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Longitud máxima de la contraseña: 16 caracteres</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Este registrador / archivo está protegido por contraseña.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Logger %1 (%2)</source>
        <translation>Registrador %1 (%2)</translation>
    </message>
    <message>
        <source>This password is not the right one.</source>
        <translation>Esta contraseña no es la correcta.</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Total Records:</source>
        <translation>Total de lecturas:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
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
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humedad máxima:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humedad mínima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humedad media:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duración del viaje:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tiempo dentro de límites:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado el:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Detenido el:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria utilizada:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumen / Estadísticas</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N.º de serie del sensor:</translation>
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
        <translation>ALARMA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Hora/Fecha (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Lecturas</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Humedad %R.H.</translation>
    </message>
    <message>
        <source>The logger PDF could not be drawn.</source>
        <translation>No se ha podido generar el PDF del registrador.</translation>
    </message>
    <message>
        <source>The logger PDF could not be written to %1.</source>
        <translation>No se ha podido escribir el PDF del registrador en %1.</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmas (tiempo por encima / por debajo de las alarmas)</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Estado de alarmas / Estadísticas</translation>
    </message>
    <message>
        <source>No logger PDF for this logger.</source>
        <translation>No hay PDF de registrador para este registrador.</translation>
    </message>
    <message>
        <source>Vorix Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocolo de tratamiento térmico antiviral Vorix    Archivo creado:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Informe de calidad                 Archivo creado el:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>hora de verano</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En retardo de inicio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporizador de inicio</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria llena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>N.º máx. de lecturas alcanzado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporizador de parada</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiple</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parámetro no definido</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nombre del dispositivo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidad de temp.:</translation>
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
        <translation>Rango de temp.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Rango de hum.:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalo de muestreo:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Retardo de inicio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Hora de parada:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Hum.</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Fuera de límites</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>no definido</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Próxima calibración:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Archivo creado por:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Este TakLcd, con una precisión de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F), ha sido calibrado en la cámara de calibración de Vorix.</translation>
    </message>
    <message>
        <source>This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Este TakLcd tiene una precisión de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Este TakMu, con una precisión de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F), ha sido calibrado en la cámara de calibración de Vorix.</translation>
    </message>
    <message>
        <source>This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Este TakMu tiene una precisión de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Características y configuración</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Resumen / Estadísticas         Archivo creado el:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>El equipo de referencia utilizado es trazable al National Institute of Standards and Technology. Dispositivo:</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Temp. int. multiuso</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Temp/Hum multiuso</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Temp. ext. multiuso</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Temp. int. de un solo uso</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Temp/Hum int. multiuso</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Registrador inteligente multiuso</translation>
    </message>
    <message>
        <source>This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C (°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber.</source>
        <translation>Este uJar, con una precisión de +/-0.5°C de -40°C a -10°C y de +/-0.3°C de -10°C a 80°C (+/-0.9°F de -40°F a 14°F, +/-0.6°F de 14°F a 176°F) y una resolución de 0.01°C (°F), ha sido calibrado en temperatura en la cámara de calibración de Talverin Recorders.</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been tested in the environmental chamber of Vorix.</source>
        <translation>Este TakLcd, con una precisión de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F), ha sido probado en la cámara climática de Vorix.</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurado por:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurado el:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Este TakLcd, con una precisión de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1: no font of this computer prints these letters; the PDF shows &quot;%2&quot; for each.</source>
        <translation>%1: ninguna fuente de este equipo imprime estas letras; el PDF muestra &quot;%2&quot; en lugar de cada una.</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Production stopped: the user has no right to configure loggers.</source>
        <translation>Producción detenida: el usuario no tiene derecho a configurar registradores.</translation>
    </message>
    <message>
        <source>Production stopped: the user logged out.</source>
        <translation>Producción detenida: el usuario cerró la sesión.</translation>
    </message>
    <message>
        <source>Production stopped: the user was logged out automatically.</source>
        <translation>Producción detenida: se cerró automáticamente la sesión del usuario.</translation>
    </message>
    <message>
        <source>Production log: ERROR, %1 was not configured. %2</source>
        <translation>Registro de producción: ERROR, %1 no se ha configurado. %2</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Esperando el número de serie del código de barras #</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Deteniendo %1...</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Guardar VXL</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Guardar %1</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Guardar el PDF del registrador</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Leer el sensor</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
¡¡¡Este registrador no está configurado!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERROR de temperatura = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERROR de humedad = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Fecha y hora del registrador=%1
incorrectas: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Comprobar la versión</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Actualizar el firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1 Logger=%2</source>
        <translation>Tipo de registrador incorrecto. Plantilla=%1 Registrador=%2</translation>
    </message>
    <message>
        <source>Load Template: %1</source>
        <translation>Cargar plantilla: %1</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Obtener los ajustes de calibración del servidor</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERROR: no se encontró el archivo de calibración...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obtener las fechas de calibración</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configurar el registrador</translation>
    </message>
    <message>
        <source>Reset the Logger</source>
        <translation>Reiniciar el registrador</translation>
    </message>
    <message>
        <source>Reset Logger...</source>
        <translation>Reiniciando el registrador...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Esperando a que el registrador se reinicie...</translation>
    </message>
    <message>
        <source>Start Double Check...</source>
        <translation>Iniciando la doble comprobación...</translation>
    </message>
    <message>
        <source>Double Check (PDF) ERROR</source>
        <translation>ERROR en la doble comprobación (PDF)</translation>
    </message>
    <message>
        <source>Double Check (VXL) ERROR</source>
        <translation>ERROR en la doble comprobación (VXL)</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Apagar el registrador</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>ERROR...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Hecho...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Versión de firmware: ERROR </translation>
    </message>
    <message>
        <source> OFF </source>
        <translation> APAGADO </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Doble comprobación: OK</translation>
    </message>
    <message>
        <source> Serial Number ERROR: no serial number is left for this month.</source>
        <translation> ERROR de número de serie: no quedan números de serie para este mes.</translation>
    </message>
    <message>
        <source>ERROR... </source>
        <translation>ERROR... </translation>
    </message>
    <message>
        <source>The production folder %1 does not exist.</source>
        <translation>La carpeta de producción %1 no existe.</translation>
    </message>
    <message>
        <source>The production folder %1 is not a folder.</source>
        <translation>La carpeta de producción %1 no es una carpeta.</translation>
    </message>
    <message>
        <source>The production log %1 cannot be written.</source>
        <translation>No se puede escribir el registro de producción %1.</translation>
    </message>
    <message>
        <source>No logger will be configured: %1</source>
        <translation>No se configurará ningún registrador: %1</translation>
    </message>
    <message>
        <source>Production stopped</source>
        <translation>Producción detenida</translation>
    </message>
    <message>
        <source>Logger removed at %1</source>
        <translation>Registrador retirado en %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial</source>
        <translation>Esperando el número de serie del código de barras</translation>
    </message>
    <message>
        <source>Logger Serial</source>
        <translation>Número de serie del registrador</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Detener registrador</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Comprobar la hora</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Renombrar VXL</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Cargar plantilla</translation>
    </message>
    <message>
        <source>Get Calibration</source>
        <translation>Obtener calibración</translation>
    </message>
    <message>
        <source>Reset Logger</source>
        <translation>Reiniciar el registrador</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doble comprobación</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Comprobar el historial</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Production log: ERROR, the row of %1 was not written.</source>
        <translation>Registro de producción: ERROR, la fila de %1 no se ha escrito.</translation>
    </message>
    <message>
        <source>No production folder is set (prodPath in the settings).</source>
        <translation>No se ha indicado ninguna carpeta de producción (prodPath en la configuración).</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time cannot be read: its PDF gives no creation time.</source>
        <translation>No se pueden leer la fecha y la hora del registrador: su PDF no indica la hora de creación.</translation>
    </message>
    <message>
        <source>Production of %1 ended: %2</source>
        <translation>Producción de %1 terminada: %2</translation>
    </message>
    <message>
        <source>Production stopped: the Template tab was left.</source>
        <translation>Producción detenida: se salió de la pestaña &quot;Plantilla&quot;.</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>tiempo agotado</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF gives no creation time</source>
        <translation>el PDF del registrador no indica la hora de creación</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>sin número de serie</translation>
    </message>
    <message>
        <source>not set into the logger</source>
        <translation>no se aplicó al registrador</translation>
    </message>
    <message>
        <source>not run for the device name %1</source>
        <translation>no se ejecuta con el nombre de dispositivo %1</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>no encontrado: %1</translation>
    </message>
    <message>
        <source>the logger was renamed %1 since it was asked for; its reply is dropped</source>
        <translation>el registrador se renombró como %1 después de solicitarla; su respuesta se descarta</translation>
    </message>
    <message>
        <source>request given up</source>
        <translation>solicitud abandonada</translation>
    </message>
    <message>
        <source>no restart in time</source>
        <translation>sin reinicio a tiempo</translation>
    </message>
    <message>
        <source>window refresh time-out</source>
        <translation>tiempo agotado al actualizar la ventana</translation>
    </message>
    <message>
        <source>%1: ERROR</source>
        <translation>%1: ERROR</translation>
    </message>
    <message>
        <source>%1 (formerly %2)</source>
        <translation>%1 (antes %2)</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Ajustes predeterminados</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Carpeta principal</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Crear subcarpeta por:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Fecha (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hora del Este - Ontario &amp;amp; Quebec - la mayoría de las localidades&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Hora actual en la ubicación indicada:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unidad de temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separador CSV de Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Separador decimal de Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energía de activación MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Retardo del botón de inicio (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Desactivar actualización automática</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Módulo de botones de plantilla</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Módulo de actualización de calibración</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Módulo de actualización de fechas de calibración</translation>
    </message>
    <message>
        <source>Unlock user maintenance mode</source>
        <translation>Desbloquear modo de mantenimiento de usuario</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR part 11</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Al detectar un registrador</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Mostrar pestaña</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Añadir fecha y hora al nombre del archivo.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Guardar VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Color / Grosor / Temas</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curva n.º 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarma muy alta</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarma alta</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarma baja</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarma muy baja</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Ajustar zoom a la pantalla</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabla de estadísticas</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostrar leyendas</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Número de serie (multienlace)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Estilo líneas</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Estilo relleno</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opciones de datos:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Añadir características</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Añadir alarmas</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Añadir estadísticas</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Añadir datos</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sin colores</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texto coloreado</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fondo coloreado</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Sincr. multienlace por fecha y hora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Sincr. multienlace desde la primera lectura</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Color / Grosor del PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Rangos X e Y del PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Rango manual</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Tomar rango del gráfico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X inicio</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X fin</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y máx. (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y mín. (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y máx. (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y mín. (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opciones de PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Añadir datos al PDF generado por esta aplicación</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Abrir el PDF al crearlo</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modo de datos sin procesar</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T. int.=ajustada / T. ext.=bruta</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forzar LCD encendido</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Dirección del servidor CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Usuario FTP de CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Contraseña FTP de CalCert</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Hora actual en la ubicación indicada: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>horario de verano</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Reinicie la aplicación.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 - Carpeta principal</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 - Carpeta de calibración</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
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
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>The graph does not show %1: no range was taken from it.</source>
        <translation>El gráfico no muestra %1: no se tomó ningún rango de él.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: its report ranges were left as they were.</source>
        <translation>%1 se desconectó o se cerró: sus rangos del informe se dejaron como estaban.</translation>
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
        <translation>T. externa</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>R.H.% interna</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarma muy alta:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma muy alta:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Retardo total antes de alarma muy alta:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Fuera de límite muy alto:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarma alta:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma alta:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Retardo total antes de alarma alta:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Fuera de límite alto:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarma baja:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma baja:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Retardo total antes de alarma baja:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Fuera de límite bajo:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarma muy baja:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma muy baja:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Retardo total antes de alarma muy baja:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Fuera de límite muy bajo:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>no definido</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmas (tiempo por encima / por debajo de las alarmas)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parámetro no definido</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nombre del dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Múltiple:</translation>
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
        <translation>Unidad de temp.:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Unidad de hum.:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Rango de temp.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Rango de hum.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de lecturas:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalo de muestreo:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Retardo de inicio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Hora de parada:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Duración del registro:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Próxima calibración:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Características y configuración</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinética media:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporizador de inicio</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria llena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>N.º máx. de lecturas alcanzado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporizador de parada</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En retardo de inicio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duración del viaje:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tiempo dentro de límites:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado el:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Detenido el:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria utilizada:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Descargado el:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N.º de serie del sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Contador:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumen / Estadísticas</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>hora de verano</translation>
    </message>
</context>
<context>
    <name>CTakLcd</name>
    <message>
        <source>New file...</source>
        <translation>Nuevo archivo...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
</context>
<context>
    <name>CTakLcdMu</name>
    <message>
        <source>New file...</source>
        <translation>Nuevo archivo...</translation>
    </message>
</context>
<context>
    <name>CTakMu</name>
    <message>
        <source>New file...</source>
        <translation>Nuevo archivo...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Plantilla:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Plantilla n.º %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Abrir archivo</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 - Abrir archivo de plantilla</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La contraseña debe tener al menos 6 caracteres, con al menos 1 dígito y 1 letra mayúscula.</translation>
    </message>
    <message>
        <source>%1 is too large for a backup of the user folder.</source>
        <translation>%1 es demasiado grande para una copia de seguridad de la carpeta de usuarios.</translation>
    </message>
    <message>
        <source>The manifest (%1) is damaged.</source>
        <translation>El manifiesto (%1) está dañado.</translation>
    </message>
    <message>
        <source>%1 is not listed in the manifest.</source>
        <translation>%1 no figura en el manifiesto.</translation>
    </message>
    <message>
        <source>%1 differs from the copy the manifest lists: it was changed after the backup.</source>
        <translation>%1 difiere de la copia que indica el manifiesto: se modificó después de la copia de seguridad.</translation>
    </message>
    <message>
        <source>%1 is listed in the manifest but missing.</source>
        <translation>%1 figura en el manifiesto pero falta.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is missing or cannot be read.</source>
        <translation>El archivo de suma de comprobación (%1) falta o no se puede leer.</translation>
    </message>
    <message>
        <source>The files do not add up to the checksum in %1.</source>
        <translation>Los archivos no coinciden con la suma de comprobación de %1.</translation>
    </message>
    <message>
        <source>The backup holds no user file (%1).</source>
        <translation>La copia de seguridad no contiene archivo de usuarios (%1).</translation>
    </message>
    <message>
        <source>The backup has no manifest (%1).</source>
        <translation>La copia de seguridad no tiene manifiesto (%1).</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) cannot be read.</source>
        <translation>No se puede leer el archivo de usuarios de esta copia de seguridad (%1).</translation>
    </message>
    <message>
        <source>The files of the backup cannot be written into %1 (is the disk full?). The user folder keeps its earlier files: make room on the disk, then restore again.</source>
        <translation>No se pueden escribir los archivos de la copia de seguridad en %1 (¿está lleno el disco?). La carpeta de usuarios conserva sus archivos anteriores: libere espacio en el disco y vuelva a restaurar.</translation>
    </message>
    <message>
        <source>The user file cannot be written: %1
It keeps its earlier content; the last change to the users is not saved.</source>
        <translation>No se puede escribir el archivo de usuarios: %1
Conserva su contenido anterior; el último cambio de los usuarios no se ha guardado.</translation>
    </message>
    <message>
        <source>Securing the stored passwords of the users...</source>
        <translation>Protegiendo las contraseñas guardadas de los usuarios...</translation>
    </message>
    <message>
        <source>A backup cannot replace it: move it out of the folder, or choose another folder.</source>
        <translation>Una copia de seguridad no puede sustituirlo: sáquelo de la carpeta o elija otra carpeta.</translation>
    </message>
    <message>
        <source>%1 is marked read-only and is never replaced: make it writable, or move it out of the folder.</source>
        <translation>%1 es de solo lectura y nunca se reemplaza: hágalo modificable, o muévalo fuera de la carpeta.</translation>
    </message>
    <message>
        <source>%1 would stay beside the new backup, and Restore would then refuse the folder: move it out of the folder, or back up into an empty folder.</source>
        <translation>%1 quedaría junto a la nueva copia de seguridad, y la restauración rechazaría entonces la carpeta: sáquelo de la carpeta o haga la copia en una carpeta vacía.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is damaged.</source>
        <translation>El archivo de suma de comprobación (%1) está dañado.</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) holds no administrator who can log in.</source>
        <translation>El archivo de usuarios de esta copia de seguridad (%1) no contiene ningún administrador que pueda iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nueva contraseña de administración de usuarios.
Introduzca la contraseña anterior y dos veces la nueva.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Contraseña anterior:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>The old password is not right: type it first, then the new one.</source>
        <translation>La contraseña anterior no es correcta: escríbala primero y después la nueva.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Inicio de sesión de administración de usuarios</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>CalibrationActs</name>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>ERROR de calibración de %1: %2 puntos; un registrador admite como máximo %3.</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Escribir calibración en el registrador: </translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the logger during the next configuration.</source>
        <translation>Se han descargado nuevos coeficientes de calibración, que se transferirán al registrador en la próxima configuración.</translation>
    </message>
    <message>
        <source>Logger: %1</source>
        <translation>Registrador: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uJar during the next configuration.
</source>
        <translation>Se han descargado nuevos coeficientes de calibración, que se transferirán al uJar en la próxima configuración.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>La nueva fecha de calibración es: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>La fecha de la próxima calibración es: %1</translation>
    </message>
    <message>
        <source>%1 is not the logger shown: nothing was configured.</source>
        <translation>%1 no es el registrador mostrado: no se ha configurado nada.</translation>
    </message>
    <message>
        <source>The logger %1 is no longer connected: nothing was written to it.</source>
        <translation>El registrador %1 ya no está conectado: no se ha escrito nada en él.</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Los nuevos coeficientes de calibración se transferirán al registrador en la próxima configuración.</translation>
    </message>
    <message>
        <source>%1 was disconnected, closed or read afresh after its dates were sent: its certificate was not asked for and nothing was configured.</source>
        <translation>%1 se desconectó, se cerró o se volvió a leer después de enviarse sus fechas: no se solicitó su certificado de calibración y no se ha configurado nada.</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; no dates were sent</source>
        <translation>%1 no es un registrador conectado; no se envió ninguna fecha</translation>
    </message>
    <message>
        <source>%1 was renamed %2 after its dates were sent: the certificate of %1 was not asked for and nothing was configured.</source>
        <translation>%1 se renombró como %2 después de enviarse sus fechas: no se solicitó el certificado de calibración de %1 y no se ha configurado nada.</translation>
    </message>
</context>
<context>
    <name>CalibrationTab</name>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajuste activo</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Puntos de calibración (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Leer, enviar y configurar</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Próxima calibración:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>N.º de puntos:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Información de calibración</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Informe PDF</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>AutoSync</source>
        <translation>Sincr. auto</translation>
    </message>
    <message>
        <source>1st Cal.</source>
        <translation>1.ª cal.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Vxw Path:</source>
        <translation>Carpeta Vxw:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Arch. ref. T:</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Arch. ref. H:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Carpeta PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Estabilidad +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>N.º de puntos:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Precisión +/-(°C)</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Pred.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Ajuste</translation>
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
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Carpeta temp.:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Carpeta hum.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Carpeta final:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desfase</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Registrador de datos</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Obtener archivo de calibración del servidor: </translation>
    </message>
    <message>
        <source>The calibration file could not be saved in: </source>
        <translation>No se ha podido guardar el archivo de calibración en: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 - Abrir archivos de calibración</translation>
    </message>
    <message>
        <source>The calibration file could not be read: </source>
        <translation>No se ha podido leer el archivo de calibración: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Borrar calibración del registrador: </translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 - Carpeta de calibración de registradores</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 - Carpeta PDF de informes de calibración</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 - Abrir archivo de calibración de referencia</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuración / Alarmas</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Hum. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervalo de muestreo</translation>
    </message>
    <message>
        <source>Logging interval: at most one day (01d 00h00m00s)</source>
        <translation>Intervalo de registro: como máximo un día (01d 00h00m00s)</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Hora de inicio auto.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Hora de parada auto.</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Inicio manual diferido</translation>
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
        <translation>Duración del registro</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Inicio auto. por temp.</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>con retardo</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Botón de parada</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Activar reinicio manual</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED a demanda</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menú LCD</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de precisión</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Reinicio manual de alarmas</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Informe de calidad</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificado de calibración</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Actualizar fechas de calibración</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viaje actual</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viajes máx. (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Próxima calibración:</translation>
    </message>
</context>
<context>
    <name>ConfigFormLook</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria utilizada:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de precisión</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Informe de calibración</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria utilizada:</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>No quedan viajes disponibles.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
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
        <translation>El intervalo de registro es como máximo un día: se ha ajustado a un día.</translation>
    </message>
</context>
<context>
    <name>ConfigureRun</name>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Atención: ha elegido opciones de inicio que pueden producirse después de alcanzar la hora de parada automática, que finaliza el registro.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>La hora de inicio automático ya ha pasado.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>La hora de parada automática ya ha pasado.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configurar registrador: </translation>
    </message>
    <message>
        <source>keeping the logger PDF</source>
        <translation>conservando el PDF del registrador</translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Error de configuración: </translation>
    </message>
    <message>
        <source>writing the logger PDF</source>
        <translation>escribiendo el PDF del registrador</translation>
    </message>
    <message>
        <source>reading the logger PDF</source>
        <translation>leyendo el PDF del registrador</translation>
    </message>
    <message>
        <source>preparing the logger PDF</source>
        <translation>preparando el PDF del registrador</translation>
    </message>
    <message>
        <source>the logger&apos;s volume has no folder %1</source>
        <translation>el volumen del registrador no tiene la carpeta %1</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>ajustando el reloj</translation>
    </message>
    <message>
        <source>writing the configuration</source>
        <translation>escribiendo la configuración</translation>
    </message>
    <message>
        <source>copying the logger PDF</source>
        <translation>copiando el PDF del registrador</translation>
    </message>
    <message>
        <source>sending the logger commands</source>
        <translation>enviando los comandos al registrador</translation>
    </message>
    <message>
        <source>turning the logger off</source>
        <translation>apagando el registrador</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; nothing was written</source>
        <translation>%1 no es un registrador conectado; no se escribió nada</translation>
    </message>
    <message>
        <source>%1 was not configured: the configuration of %2 is still running. Configure it again once that has ended.</source>
        <translation>%1 no se configuró: la configuración de %2 sigue en curso. Vuelva a configurarlo cuando haya terminado.</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
</context>
<context>
    <name>DebugTab</name>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Sincr. hora</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Crear PDF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Crear declaración</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Guardar todos los archivos</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Tomar de la config.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Declaraciones por lotes</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Declaración desde VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Declaración para lote</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Informe de calidad</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Informe de tratamiento térmico</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Comprobar CSV</translation>
    </message>
    <message>
        <source>No file written: the serial &quot;%1&quot; gives no file name.</source>
        <translation>No se ha escrito ningún archivo: el número de serie &quot;%1&quot; no da ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>No se ha podido escribir %1</translation>
    </message>
</context>
<context>
    <name>FieldTextValidator</name>
    <message numerus="yes">
        <source>The field holds %n letters.</source>
        <translation>
            <numerusform>El campo admite %n letra.</numerusform>
            <numerusform>El campo admite %n letras.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Letters left: %n.</source>
        <translation>
            <numerusform>Queda %n letra.</numerusform>
            <numerusform>Quedan %n letras.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The field holds %n bytes.</source>
        <translation>
            <numerusform>El campo admite %n byte.</numerusform>
            <numerusform>El campo admite %n bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes left: %n.</source>
        <translation>
            <numerusform>Queda %n byte.</numerusform>
            <numerusform>Quedan %n bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n Latin letters (the Latin-1 set: A-Z, digits and Western European accented letters).</source>
        <translation>
            <numerusform>Este campo admite %n letra latina (el juego Latin-1: A-Z, dígitos y letras acentuadas de Europa occidental).</numerusform>
            <numerusform>Este campo admite %n letras latinas (el juego Latin-1: A-Z, dígitos y letras acentuadas de Europa occidental).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n bytes of text: a letter takes one to four.</source>
        <translation>
            <numerusform>Este campo admite %n byte de texto: cada letra ocupa de uno a cuatro.</numerusform>
            <numerusform>Este campo admite %n bytes de texto: cada letra ocupa de uno a cuatro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n letters, each with its marks.</source>
        <translation>
            <numerusform>Este campo admite %n letra con sus signos.</numerusform>
            <numerusform>Este campo admite %n letras, cada una con sus signos.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not a Latin-1 letter.</source>
        <translation>&quot;%1&quot; (%2) no es una letra Latin-1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is printed by no font of this computer.</source>
        <translation>Ninguna fuente de este equipo imprime &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is left out with the rest of its word after &quot;%3&quot; (%4).</source>
        <translation>&quot;%1&quot; (%2) se omite junto con el resto de su palabra tras &quot;%3&quot; (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) does not fit.</source>
        <translation>&quot;%1&quot; (%2) no cabe.</translation>
    </message>
    <message>
        <source>Left out: &quot;%1&quot; (%2).</source>
        <translation>Omitido: &quot;%1&quot; (%2).</translation>
    </message>
</context>
<context>
    <name>GraphTab</name>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Añadir / Editar texto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Reevaluación</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Guardar y actualizar datos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Ajustar zoom a la pantalla</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Mostrar leyendas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabla de estadísticas</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Capturar gráfico</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Aplicar el rango del gráfico al PDF de temperatura</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Aplicar el rango del gráfico al PDF de humedad</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Fijar el inicio del informe</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Fijar el final del informe</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copiar gráfico al portapapeles.</translation>
    </message>
</context>
<context>
    <name>ImageField</name>
    <message>
        <source>alarm level</source>
        <translation>nivel de alarma</translation>
    </message>
    <message>
        <source>alarm delay</source>
        <translation>retardo de alarma</translation>
    </message>
    <message>
        <source>alarm total time</source>
        <translation>tiempo total de alarma</translation>
    </message>
    <message>
        <source>alarm and calibration switches</source>
        <translation>interruptores de alarma y calibración</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte n.º %1</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>nombre del dispositivo</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>número de serie</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descripción</translation>
    </message>
    <message>
        <source>password</source>
        <translation>contraseña</translation>
    </message>
    <message>
        <source>calibration date</source>
        <translation>fecha de calibración</translation>
    </message>
    <message>
        <source>calibration due date</source>
        <translation>fecha de próxima calibración</translation>
    </message>
    <message>
        <source>start and stop options</source>
        <translation>opciones de inicio y parada</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opciones</translation>
    </message>
    <message>
        <source>recording interval</source>
        <translation>intervalo de registro</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>retardo de inicio</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>retardo de parada</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>hora de inicio</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>hora de parada</translation>
    </message>
    <message>
        <source>start temperature delay</source>
        <translation>retardo de la temperatura de inicio</translation>
    </message>
    <message>
        <source>start temperature</source>
        <translation>temperatura de inicio</translation>
    </message>
</context>
<context>
    <name>JournalNotice</name>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but this installation cannot prove that it wrote it (its key was lost, or another installation wrote it).</source>
        <translation>%1 registra una escritura de archivos de este programa que se interrumpió, pero esta instalación no puede probar que la escribió (se perdió su clave, u otra instalación la escribió).</translation>
    </message>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but the files it names were changed since.</source>
        <translation>%1 registra una escritura de archivos de este programa que se interrumpió, pero los archivos que nombra han cambiado desde entonces.</translation>
    </message>
    <message>
        <source>%1 bears the name of a journal of this program, but it is none that this program can follow.</source>
        <translation>%1 lleva el nombre de un diario de este programa, pero no es ninguno que este programa pueda seguir.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its earlier content.</source>
        <translation>Faltaba %1: se ha repuesto a partir de %2, que contenía su contenido anterior.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its new content.</source>
        <translation>Faltaba %1: se ha repuesto a partir de %2, que contenía su contenido nuevo.</translation>
    </message>
    <message>
        <source>The earlier content of %1 is kept in %2.</source>
        <translation>El contenido anterior de %1 se conserva en %2.</translation>
    </message>
    <message>
        <source>Nothing was changed: the journal and every temporary file beside it were kept.</source>
        <translation>No se ha cambiado nada: se han conservado el diario y todos los archivos temporales junto a él.</translation>
    </message>
    <message>
        <source>Nothing else was changed: the journal and the other temporary files beside it were kept.</source>
        <translation>No se ha cambiado nada más: se han conservado el diario y los demás archivos temporales junto a él.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is.</source>
        <translation>%1 ha cambiado desde que se interrumpió la escritura y se ha dejado tal como está.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is; the copy that write was to put in its place is kept in %2.</source>
        <translation>%1 ha cambiado desde que se interrumpió la escritura y se ha dejado tal como está; la copia que esa escritura iba a poner en su lugar se conserva en %2.</translation>
    </message>
    <message>
        <source>%1 More journals that are not followed were found and left alone: %2.</source>
        <translation>%1 Se encontraron más diarios que no se siguen y se dejaron como estaban: %2.</translation>
    </message>
    <message>
        <source>Its files were not looked at: the journals of its folder that this installation cannot prove its own took all the time the folder may take.</source>
        <translation>Sus archivos no se examinaron: los diarios de su carpeta que esta instalación no puede probar como propios ocuparon todo el tiempo que puede llevar la carpeta.</translation>
    </message>
    <message>
        <source>%1 is missing: no copy of it would make the files of the write all earlier or all new, so it was not put back.</source>
        <translation>Falta %1: ninguna copia suya haría que los archivos de la escritura fueran todos anteriores o todos nuevos, así que no se ha repuesto.</translation>
    </message>
    <message>
        <source>The new content of %1 is kept in %2.</source>
        <translation>El contenido nuevo de %1 se conserva en %2.</translation>
    </message>
    <message>
        <source>%1 holds the earlier content of a file of this program whose write was cut short, but no journal names it (the journal was removed): the files of that write may be a mix of earlier and new ones.</source>
        <translation>%1 contiene el contenido anterior de un archivo de este programa cuya escritura se interrumpió, pero ningún diario lo nombra (el diario se eliminó): los archivos de esa escritura pueden ser una mezcla de anteriores y nuevos.</translation>
    </message>
    <message>
        <source>Nothing was changed: every temporary file beside it was kept.</source>
        <translation>No se cambió nada: se conservó cada archivo temporal a su lado.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>The logger PDF could not be read.</source>
        <translation>No se ha podido leer el PDF del registrador.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders as written.</source>
        <translation>El PDF del registrador no contiene los marcadores de posición esperados.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders: the %1 &quot;%2&quot; reads as one.</source>
        <translation>El PDF del registrador no contiene sus marcadores: %1 &quot;%2&quot; se lee como uno de ellos.</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>nombre del dispositivo</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>número de serie</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descripción</translation>
    </message>
    <message>
        <source>The logger PDF could not be written.</source>
        <translation>No se ha podido escribir el PDF del registrador.</translation>
    </message>
</context>
<context>
    <name>LoginGate</name>
    <message>
        <source>You will be logged out when the firmware upgrade has ended.</source>
        <translation>Se cerrará su sesión cuando termine la actualización del firmware.</translation>
    </message>
    <message>
        <source>You will be logged out when the logger&apos;s configuration has ended.</source>
        <translation>Se cerrará su sesión cuando termine la configuración del registrador.</translation>
    </message>
    <message>
        <source>You will be logged out when the production has finished the logger in hand.</source>
        <translation>Se cerrará su sesión cuando la producción haya terminado con el registrador en curso.</translation>
    </message>
    <message>
        <source>The user file ended early: %1 of the users it counts are missing.
Check the list of users; a backup of the user folder can bring missing ones back.</source>
        <translation>El archivo de usuarios terminó antes de tiempo: faltan %1 de los usuarios que cuenta.
Compruebe la lista de usuarios; una copia de seguridad de la carpeta de usuarios puede recuperar los que faltan.</translation>
    </message>
    <message>
        <source>Type the old password, then the new one twice, the same both times.</source>
        <translation>Escriba la contraseña anterior y luego dos veces la nueva, igual las dos veces.</translation>
    </message>
    <message>
        <source>The new password must differ from the previous one.</source>
        <translation>La nueva contraseña debe ser distinta de la anterior.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Usuario: %3 (n.º %4)</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Reevaluación</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Registradores / Archivos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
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
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>depuración</translation>
    </message>
    <message>
        <source>TakLcd</source>
        <translation>TakLcd</translation>
    </message>
    <message>
        <source>Create new TakLcd file</source>
        <translation>Crear nuevo archivo TakLcd</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Create new Tor file</source>
        <translation>Crear nuevo archivo Tor</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Cargar plantilla</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Guardar texto</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Guardar archivo de texto</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Guardar Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Guardar archivo Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Guardar archivo PDF</translation>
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
        <translation>Cerrar este archivo</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Cerrar todos los archivos</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programar registrador</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Informe de calibración</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Leer fechas de calibración</translation>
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
        <translation>Crear nuevo archivo Tak</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Activar todos los ajustes de calibración</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Restablecer todos los ajustes de calibración</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Activar todas las primeras calibraciones</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Restablecer todas las primeras calibraciones</translation>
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
        <translation>Obtener calibración de la nube</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Abrir archivo de calibración</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Pestaña Producción</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Exportar lote a Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Exportar lote a texto</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Exportar lote a PDF</translation>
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
        <translation>Copia de seguridad Usuarios / Admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restauración Usuarios / Admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Pendra</source>
        <translation>Pendra</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Esta carpeta principal no existe: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Listo, desconecte el registrador: </translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>No se ha podido escribir %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>No se ha podido leer %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to the logger.</source>
        <translation>No se ha podido copiar %1 en el registrador.</translation>
    </message>
    <message>
        <source>Could not set the logger&apos;s clock.</source>
        <translation>No se ha podido ajustar el reloj del registrador.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: nothing was written to it.</source>
        <translation>%1 se desconectó o se cerró: no se escribió nada en él.</translation>
    </message>
    <message>
        <source>%1: these fields changed meanwhile and keep their new value; what you entered in them was not written: %2</source>
        <translation>%1: estos campos cambiaron mientras tanto y conservan su nuevo valor; lo que usted introdujo en ellos no se escribió: %2</translation>
    </message>
    <message>
        <source>The settings store held damaged values for these preferences; their defaults were taken:
%1</source>
        <translation>El almacén de configuración contenía valores dañados para estas preferencias; se tomaron sus valores predeterminados:
%1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Hay una nueva versión disponible: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>¿Desea realizar esta actualización?</translation>
    </message>
    <message>
        <source>To upgrade to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start an upgrade itself.</source>
        <translation>Para actualizar a la versión %1, instálela desde los paquetes de su distribución o desde la versión publicada del proyecto. El programa no descarga ni inicia ninguna actualización por sí mismo.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: %2 is shown now.</source>
        <translation>%1 se desconectó o se cerró: ahora se muestra %2.</translation>
    </message>
    <message>
        <source>The settings store %1 cannot be written (is its disk full?). These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>No se puede escribir el almacén de configuración %1 (¿está lleno el disco?). Estas preferencias no se han guardado y el próximo inicio no las encontrará:
%2</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: neither updates nor the calibration certificates of the loggers plugged can be fetched. To work without the server, tick %2.</source>
        <translation>No se puede acceder al servidor %1: no se pueden obtener ni las actualizaciones ni los certificados de calibración de los registradores conectados. Para trabajar sin el servidor, marque %2.</translation>
    </message>
    <message>
        <source>The settings store %1 would hold more than the 1 MB that is read of it (other programs&apos; keys fill it), and keeps its earlier content. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>El almacén de configuración %1 superaría el 1 MB que se lee de él (lo llenan claves de otros programas) y conserva su contenido anterior. Estas preferencias no se han guardado y el próximo inicio no las encontrará:
%2</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>El almacén de configuración %1 no se pudo leer ni apartar. Estas preferencias no se han guardado y el próximo inicio no las encontrará:
%2</translation>
    </message>
    <message>
        <source>The server offers version %1, older than this version %2.
Do you want to change to the older version?</source>
        <translation>El servidor ofrece la versión %1, anterior a esta versión %2.
¿Desea cambiar a la versión anterior?</translation>
    </message>
    <message>
        <source>To change to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start another version itself.</source>
        <translation>Para cambiar a la versión %1, instálela desde los paquetes de su distribución o desde la versión publicada del proyecto. El programa no descarga ni inicia otra versión por sí mismo.</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved: %2</source>
        <translation>No se ha guardado nada de la descarga de %1: %2</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved. Choose another folder as &quot;%2&quot; in %3, or connect the drive that holds this one; then save the download with %4.</source>
        <translation>No se ha guardado nada de la descarga de %1. Elija otra carpeta como &quot;%2&quot; en %3, o conecte la unidad que contiene esta; después guarde la descarga con %4.</translation>
    </message>
    <message>
        <source>%1 is shown now in place of %2.</source>
        <translation>Ahora se muestra %1 en lugar de %2.</translation>
    </message>
</context>
<context>
    <name>OpenActs</name>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Abrir archivo</translation>
    </message>
    <message>
        <source>The template %1 is for model %2, but %3 is model %4: nothing was loaded.</source>
        <translation>La plantilla %1 es para el modelo %2, pero %3 es del modelo %4: no se cargó nada.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>A logger is being configured: no template was loaded into %1.</source>
        <translation>Se está configurando un registrador: no se cargó ninguna plantilla en %1.</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>No abierto: %1</translation>
    </message>
    <message>
        <source>Nothing was loaded: %1</source>
        <translation>No se ha cargado nada: %1</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Producción por lotes</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Carpeta de producción</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Activar lector de códigos de barras</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Detener registrador</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Guardar VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Guardar PDF del registrador</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Comprobar versión de firmware</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Leer sensor (mín/máx, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Comprobar fecha y hora &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Apagar el registrador</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Borrar calibración</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Obtener calibración del servidor</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de precisión</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Renombrar VXL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doble comprobación</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Comprobar historial</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurar el registrador</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Not available: no production history or rename list is kept.</source>
        <translation>No disponible: no se conserva ningún historial de producción ni lista de renombrado.</translation>
    </message>
    <message>
        <source>Serial Number ERROR: no serial number is left for this month.</source>
        <translation>ERROR de número de serie: no quedan números de serie para este mes.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Abrir archivo</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 - Carpeta principal</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 - Abrir archivo de plantilla</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>%1 holds the program&apos;s own files (users, audit trail, settings or a backup of them): no file is saved or exported there.</source>
        <translation>%1 contiene los archivos propios del programa (usuarios, registro de auditoría, configuración o una copia de seguridad de ellos): allí no se guarda ni se exporta ningún archivo.</translation>
    </message>
    <message>
        <source>%1 holds other files. A backup goes into an empty folder of its own (or the folder of an earlier backup): no file is saved into a backup&apos;s folder afterwards.</source>
        <translation>%1 contiene otros archivos. Una copia de seguridad va en una carpeta vacía propia (o en la carpeta de una copia anterior): después no se guarda ningún archivo en la carpeta de una copia de seguridad.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Humedad interna (%RH)</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Humedad (%RH)</translation>
    </message>
</context>
<context>
    <name>ReadingText</name>
    <message>
        <source>%1 is missing.</source>
        <translation>Falta %1.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is never followed.</source>
        <translation>%1 es un enlace simbólico, que nunca se sigue.</translation>
    </message>
    <message>
        <source>%1 is a FIFO, a socket or a device, which is never read.</source>
        <translation>%1 es una FIFO, un socket o un dispositivo, que nunca se lee.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>%1 is larger than any file of its kind.</source>
        <translation>%1 es más grande que cualquier archivo de su tipo.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: a folder on its way is none (a file, a link that leads nowhere or a loop of links stands there).</source>
        <translation>No se puede llegar a %1: una carpeta del camino no lo es (en su lugar hay un archivo, un enlace que no lleva a ninguna parte o un bucle de enlaces).</translation>
    </message>
    <message>
        <source>%1 was not read: the reading was stopped.</source>
        <translation>%1 no se leyó: la lectura se detuvo.</translation>
    </message>
</context>
<context>
    <name>ReassessmentGroup</name>
    <message>
        <source>%1 does not hold the recording of %2: it was not read.</source>
        <translation>%1 no contiene la grabación de %2: no se leyó.</translation>
    </message>
    <message>
        <source>The recording of %1 was not read again: %2 no longer holds it.</source>
        <translation>La grabación de %1 no se volvió a leer: %2 ya no la contiene.</translation>
    </message>
    <message>
        <source>%1 holds no readings: there is nothing to reassess.</source>
        <translation>%1 no contiene lecturas: no hay nada que reevaluar.</translation>
    </message>
</context>
<context>
    <name>SaveActs</name>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>la carpeta no permite escritura</translation>
    </message>
    <message>
        <source>the name is a symbolic link, which is never followed</source>
        <translation>el nombre es un enlace simbólico, que nunca se sigue</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se ha podido escribir el archivo</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Guardado:</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>every copy of this name is taken</source>
        <translation>todas las copias de este nombre están ocupadas</translation>
    </message>
    <message>
        <source>(%1 holds another recording and was kept)</source>
        <translation>(%1 contiene otra grabación y se ha conservado)</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Archivos de texto (*.txt);;Archivos de Excel (*.csv);;Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 - Guardar archivo como...</translation>
    </message>
    <message>
        <source>the selection changed meanwhile: %1 was disconnected, closed or read afresh</source>
        <translation>la selección ha cambiado entretanto: %1 se desconectó, se cerró o se volvió a leer</translation>
    </message>
    <message>
        <source>no file of this type can be written</source>
        <translation>no se puede escribir ningún archivo de este tipo</translation>
    </message>
    <message>
        <source>No PDF viewer could be started for %1</source>
        <translation>No se ha podido iniciar ningún visor de PDF para %1</translation>
    </message>
    <message>
        <source>%1 holds this recording already: nothing was written.</source>
        <translation>%1 ya contiene esta grabación: no se ha escrito nada.</translation>
    </message>
    <message>
        <source>(%1 holds this recording with a note or a configuration of its own and was kept)</source>
        <translation>(%1 contiene esta grabación con una nota o una configuración propias y se ha conservado)</translation>
    </message>
    <message>
        <source>it changed since it was opened (it holds another recording, or a note of its own) and was kept as it is. File &gt; Save saves the note with this recording into the output folder.</source>
        <translation>ha cambiado desde que se abrió (contiene otra grabación, o una nota propia) y se ha conservado tal como está. Archivo &gt; Guardar guarda la nota con esta grabación en la carpeta de salida.</translation>
    </message>
    <message>
        <source>(%1 It was left as it is.)</source>
        <translation>(%1 Se ha dejado tal como está.)</translation>
    </message>
</context>
<context>
    <name>SecondInstance</name>
    <message>
        <source>Talverin Manager is already running.</source>
        <translation>Talverin Manager ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created, as its folder may not be written to.</source>
        <translation>Talverin Manager no puede iniciarse: no se puede crear su archivo de bloqueo %1, porque no se permite escribir en su carpeta.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created or written. Check that the disk is not full and that its folder exists.</source>
        <translation>Talverin Manager no puede iniciarse: no se puede crear ni escribir su archivo de bloqueo %1. Compruebe que el disco no esté lleno y que su carpeta exista.</translation>
    </message>
</context>
<context>
    <name>ServerAnswer</name>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>estado HTTP %1</translation>
    </message>
    <message>
        <source>HTTP status %1, not what was asked for</source>
        <translation>estado HTTP %1, pero no lo que se pidió</translation>
    </message>
    <message>
        <source>no HTTP reply</source>
        <translation>no es una respuesta HTTP</translation>
    </message>
    <message>
        <source>reply broken off</source>
        <translation>respuesta interrumpida</translation>
    </message>
    <message>
        <source>reply larger than %1 KB</source>
        <translation>respuesta mayor que %1 KB</translation>
    </message>
    <message>
        <source>reply unreadable</source>
        <translation>respuesta ilegible</translation>
    </message>
    <message>
        <source>reply not in time</source>
        <translation>la respuesta no llegó a tiempo</translation>
    </message>
</context>
<context>
    <name>ShortDataFile</name>
    <message>
        <source>%1 is shorter than any %2 data file (%3 bytes, where every one holds at least %4): it may be damaged.</source>
        <translation>%1 es más corto que cualquier archivo de datos %2 (%3 bytes, cuando todos contienen al menos %4): puede estar dañado.</translation>
    </message>
</context>
<context>
    <name>TemplateTab</name>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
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
        <translation>No se puede leer el archivo de plantilla: %1</translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Listo: conecte un %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Listo: conecte un registrador...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Seleccione una plantilla</translation>
    </message>
    <message>
        <source>A template button configures loggers: %1</source>
        <translation>Un botón de plantilla configura registradores: %1</translation>
    </message>
</context>
<context>
    <name>UserFolderBackup</name>
    <message>
        <source>Restore: name and password of an administrator of the backup</source>
        <translation>Restaurar: nombre y contraseña de un administrador de la copia de seguridad</translation>
    </message>
    <message>
        <source>No administrator of the backup was given.</source>
        <translation>No se indicó ningún administrador de la copia de seguridad.</translation>
    </message>
    <message>
        <source>%1 is not an active administrator of this backup, or the password is wrong.
Only an administrator of the backup may restore it here: ask one to give their name and password.</source>
        <translation>%1 no es un administrador activo de esta copia de seguridad, o la contraseña es incorrecta.
Solo un administrador de la copia de seguridad puede restaurarla aquí: pida a uno que indique su nombre y contraseña.</translation>
    </message>
    <message>
        <source>The user file cannot be read. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>No se puede leer el archivo de usuarios. Se ha conservado como:
%1
Nadie puede iniciar sesión hasta que un administrador restaure una copia de seguridad de la carpeta de usuarios.</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Restaurar copia de seguridad...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 - Carpeta de destino de la copia de seguridad</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>La copia de seguridad ha fallado.
Error</translation>
    </message>
    <message>
        <source>Backup cancelled.
No backup was written into %1.</source>
        <translation>Copia de seguridad cancelada.
No se escribió ninguna copia de seguridad en %1.</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>Copia de seguridad realizada.
%1
Correcto</translation>
    </message>
    <message>
        <source>The folder keeps its earlier files. Check that it may be written to and that the disk is not full.</source>
        <translation>La carpeta conserva sus archivos anteriores. Compruebe que se puede escribir en ella y que el disco no está lleno.</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 - Carpeta de restauración</translation>
    </message>
    <message>
        <source>Restore cancelled.
Nothing was restored.</source>
        <translation>Restauración cancelada.
No se restauró nada.</translation>
    </message>
    <message>
        <source>This backup has no manifest: its files cannot be checked. Restore anyway?</source>
        <translation>Esta copia de seguridad no tiene manifiesto: no se pueden comprobar sus archivos. ¿Restaurar de todos modos?</translation>
    </message>
    <message>
        <source>Choose another backup: a folder this program wrote, with its files as they were written.</source>
        <translation>Elija otra copia de seguridad: una carpeta que haya escrito este programa, con sus archivos tal como se escribieron.</translation>
    </message>
    <message>
        <source>Restore Failed.</source>
        <translation>Error en la restauración.</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success</source>
        <translation>Restauración realizada.
%1
Correcto</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Reinicie la aplicación...</translation>
    </message>
    <message>
        <source>The users cannot be read: %1
Nobody can log in until %2 is the folder that holds them.</source>
        <translation>No se pueden leer los usuarios: %1
Nadie puede iniciar sesión hasta que %2 sea la carpeta que los contiene.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but its check was cancelled: whether Restore takes it is not known.</source>
        <translation>La copia de seguridad se escribió en %1, pero su comprobación se canceló: no se sabe si la restauración la acepta.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but Restore would refuse it: %2</source>
        <translation>La copia de seguridad se escribió en %1, pero la restauración la rechazaría: %2</translation>
    </message>
    <message>
        <source>The user file holds no administrator who can log in, so nobody could manage the users. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>El archivo de usuarios no contiene ningún administrador que pueda iniciar sesión, así que nadie podría gestionar los usuarios. Se ha conservado como:
%1
Nadie puede iniciar sesión hasta que un administrador restaure una copia de seguridad de la carpeta de usuarios.</translation>
    </message>
    <message>
        <source>The user file is missing, and its copy could not be put back in its place:
%1
Nobody can log in until it is put back (check that the user folder may be written to, then start again) or an administrator restores a backup of the user folder.</source>
        <translation>Falta el archivo de usuarios, y su copia no se pudo devolver a su lugar:
%1
Nadie puede iniciar sesión hasta que se devuelva (compruebe que se puede escribir en la carpeta de usuarios y vuelva a iniciar) o un administrador restaure una copia de seguridad de la carpeta de usuarios.</translation>
    </message>
</context>
<context>
    <name>UsersTab</name>
    <message>
        <source>User / Admin</source>
        <translation>Usuario / Admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La contraseña debe tener al menos 6 caracteres, con al menos 1 dígito y 1 letra mayúscula.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Repita la contraseña:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID de empleado:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>La cuenta caduca:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Caducidad contraseña (días):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Nivel de acceso:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>¿Activo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Cuando la contraseña caduque, la cuenta podrá ser desbloqueada por:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tiempo antes del cierre de sesión (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Añadir mensaje al registro de auditoría</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Registro de auditoría</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>¡Atención!

Contraseña incorrecta, vuelva a intentarlo...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Este nombre de usuario ya existe: </translation>
    </message>
    <message>
        <source>The last administrator who can log in must stay one.</source>
        <translation>Debe quedar al menos un administrador que pueda iniciar sesión.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be deactivated.</source>
        <translation>No se puede desactivar el último administrador que puede iniciar sesión.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be removed.</source>
        <translation>No se puede eliminar el último administrador que puede iniciar sesión.</translation>
    </message>
    <message>
        <source>The user who is logged in cannot be removed.</source>
        <translation>No se puede eliminar el usuario que ha iniciado sesión.</translation>
    </message>
    <message>
        <source>The automatic logout needs a time of at least 1 minute.</source>
        <translation>El cierre de sesión automático requiere un tiempo de al menos 1 minuto.</translation>
    </message>
    <message>
        <source>(The first %1 bytes of this day are not shown here; the whole trail is in %2)</source>
        <translation>(Los primeros %1 bytes de este día no se muestran aquí; el registro completo está en %2)</translation>
    </message>
    <message>
        <source>The account cannot end at %1: that time has passed. It still ends at %2.</source>
        <translation>La cuenta no puede terminar el %1: ese momento ya ha pasado. Sigue terminando el %2.</translation>
    </message>
    <message>
        <source>A user keeps at least one access level, so %1 stays ticked. Tick the level the user is to have first, then untick %1.</source>
        <translation>Un usuario conserva al menos un nivel de acceso, así que %1 sigue marcado. Marque primero el nivel que debe tener el usuario y luego desmarque %1.</translation>
    </message>
</context>
</TS>
