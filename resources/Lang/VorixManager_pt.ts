<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AccessRights</name>
    <message>
        <source>Nobody is logged in.</source>
        <translation>Nenhum usuário está conectado.</translation>
    </message>
    <message>
        <source>Your access level does not allow opening or closing files.</source>
        <translation>Seu nível de acesso não permite abrir ou fechar arquivos.</translation>
    </message>
    <message>
        <source>Your access level does not allow saving files.</source>
        <translation>Seu nível de acesso não permite salvar arquivos.</translation>
    </message>
    <message>
        <source>Your access level does not allow exporting files.</source>
        <translation>Seu nível de acesso não permite exportar arquivos.</translation>
    </message>
    <message>
        <source>Your access level does not allow configuring loggers.</source>
        <translation>Seu nível de acesso não permite configurar registradores.</translation>
    </message>
    <message>
        <source>This needs the administrator access level.</source>
        <translation>Isto requer o nível de acesso de administrador.</translation>
    </message>
</context>
<context>
    <name>AlarmOrder</name>
    <message>
        <source>the alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5)</source>
        <translation>os níveis de alarme de %1 estão fora de ordem: %2 (%3) tem de estar acima de %4 (%5)</translation>
    </message>
</context>
<context>
    <name>AuditTrail</name>
    <message>
        <source>The audit trail cannot be written: %1</source>
        <translation>Não é possível gravar a trilha de auditoria: %1</translation>
    </message>
</context>
<context>
    <name>BackupFolderWait</name>
    <message>
        <source>Reading the backup folder...</source>
        <translation>Lendo a pasta do backup...</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Monaco&apos;; font-size:12pt;&quot;&gt;1.05.24 - 10/07/2017: Primeira versão pública: download, gráfico e tabela de dados de registradores TakLcd&lt;br /&gt;1.05.27 - 10/21/2017: Exportação de texto e CSV; separador e marca decimal nas preferências&lt;br /&gt;1.05.30 - 11/04/2017: Relatório PDF de dados com resumo, gráfico e estatísticas&lt;br /&gt;1.05.33 - 11/18/2017: Registradores TakLcdMu: curva de umidade e alarmes&lt;br /&gt;1.05.36 - 12/02/2017: Lista de dispositivos com vários registradores ao mesmo tempo&lt;br /&gt;1.06.01 - 12/16/2017: Temperatura cinética média nas estatísticas&lt;br /&gt;1.06.04 - 12/30/2017: Gravação automática de um registrador descarregado&lt;br /&gt;1.06.07 - 01/13/2018: Aba de configuração: opções de início e parada&lt;br /&gt;1.06.10 - 01/27/2018: Atrasos de alarme e totais por nível&lt;br /&gt;1.06.13 - 02/10/2018: Temas e cores do gráfico nas preferências&lt;br /&gt;1.07.01 - 02/24/2018: Download mais rápido de registradores com memória cheia&lt;br /&gt;1.07.04 - 03/10/2018: Relógio do registrador ajustado no fuso horário escolhido&lt;br /&gt;1.07.07 - 03/24/2018: Subpastas por data, número de série, nome ou descrição&lt;br /&gt;1.07.10 - 04/07/2018: Registradores oTub: dois canais de temperatura&lt;br /&gt;1.07.13 - 04/21/2018: Proteção por senha de registradores e arquivos&lt;br /&gt;1.08.01 - 05/05/2018: Tabela de estatísticas ao lado do gráfico&lt;br /&gt;1.08.04 - 05/19/2018: Estatísticas do zoom e marcas de mínimo/máximo&lt;br /&gt;1.08.07 - 06/02/2018: Modelo PDF do registrador gravado na configuração&lt;br /&gt;1.08.10 - 06/16/2018: Atualização de firmware de registradores TakLcd&lt;br /&gt;1.08.13 - 06/30/2018: A atualização de firmware mantém a configuração do registrador&lt;br /&gt;1.09.01 - 07/14/2018: Páginas de leituras no relatório PDF&lt;br /&gt;1.09.04 - 07/28/2018: Marcadores no gráfico e no relatório&lt;br /&gt;1.09.07 - 08/11/2018: Gráfico de vários registradores sincronizado por data e hora&lt;br /&gt;1.09.10 - 08/25/2018: Gráfico de vários registradores sincronizado a partir do primeiro registro&lt;br /&gt;1.09.13 - 09/08/2018: Verificação de atualizações ao iniciar, que pode ser desativada&lt;br /&gt;1.10.01 - 09/22/2018: Rótulos em chinês e japonês no relatório PDF&lt;br /&gt;1.10.04 - 10/06/2018: Traduções para dinamarquês, alemão, francês e holandês&lt;br /&gt;1.10.07 - 10/20/2018: Traduções para italiano, polonês, português e espanhol&lt;br /&gt;1.10.10 - 11/03/2018: Tradução para vietnamita&lt;br /&gt;1.11.01 - 11/17/2018: Registradores TakMu: temperatura e umidade&lt;br /&gt;1.11.04 - 12/01/2018: Opções do menu LCD de registradores TakLcdMu&lt;br /&gt;1.11.07 - 12/15/2018: Botões de modelo para configurações repetidas&lt;br /&gt;1.11.10 - 12/29/2018: Administração de modelos com senha própria&lt;br /&gt;1.12.01 - 01/12/2019: Coeficientes de calibração baixados para registradores oTub&lt;br /&gt;1.12.04 - 01/27/2019: Link para o certificado de calibração no relatório PDF&lt;br /&gt;1.12.07 - 02/10/2019: Reavaliação de alarmes em um intervalo escolhido&lt;br /&gt;1.12.10 - 02/24/2019: Texto adicionado ao gráfico de um arquivo salvo&lt;br /&gt;1.13.01 - 03/10/2019: Imagem JPG do gráfico salva com os outros arquivos&lt;br /&gt;1.13.04 - 03/24/2019: Cópia do gráfico para a área de transferência&lt;br /&gt;1.13.07 - 04/07/2019: Atraso do botão de início de registradores TakLcdMu&lt;br /&gt;1.13.10 - 04/21/2019: Contadores de viagens na aba de configuração&lt;br /&gt;1.14.01 - 05/05/2019: Nível de bateria mostrado para registradores conectados&lt;br /&gt;1.14.04 - 05/19/2019: A legenda pode ser movida no gráfico&lt;br /&gt;1.14.07 - 06/02/2019: Declaração de precisão para a produção&lt;br /&gt;1.14.10 - 06/16/2019: Registro de produção por ano&lt;br /&gt;1.15.01 - 06/30/2019: Administração de usuários com níveis de acesso&lt;br /&gt;1.15.04 - 07/14/2019: Trilha de auditoria diária das ações dos usuários&lt;br /&gt;1.15.07 - 07/28/2019: Saída automática após um tempo definido&lt;br /&gt;1.15.10 - 08/11/2019: Backup e restauração dos arquivos de usuários&lt;br /&gt;1.16.01 - 08/25/2019: Regras de senha e troca obrigatória de senha&lt;br /&gt;1.16.04 - 09/08/2019: Desenho mais rápido de gravações longas&lt;br /&gt;1.16.07 - 09/22/2019: Cores da tabela de dados para valores em alarme&lt;br /&gt;1.16.10 - 10/06/2019: Fahrenheit em todo o gráfico, tabelas e relatórios&lt;br /&gt;1.17.01 - 10/20/2019: Fusos horários de meia hora e quarto de hora&lt;br /&gt;1.17.04 - 11/03/2019: PDF aberto após salvar quando solicitado&lt;br /&gt;1.17.07 - 11/17/2019: Melhor detecção dos volumes dos registradores&lt;br /&gt;1.17.10 - 12/01/2019: Atualização da data de calibração pelo servidor de certificados&lt;br /&gt;1.18.01 - 12/15/2019: Relatório do protocolo de tratamento térmico&lt;br /&gt;1.18.04 - 12/29/2019: Relatório de qualidade para lotes de produção&lt;br /&gt;1.18.07 - 01/12/2020: Arquivos de firmware em formato Intel HEX ou imagem&lt;br /&gt;1.18.10 - 01/26/2020: Atualização de firmware de registradores TakLcdMu e TakMu&lt;br /&gt;1.19.01 - 02/09/2020: Atualização de firmware de registradores oTub&lt;br /&gt;1.19.04 - 02/23/2020: PDF do registrador com gráfico de umidade&lt;br /&gt;1.19.07 - 03/08/2020: Faixas de alarme preenchidas no gráfico&lt;br /&gt;1.19.10 - 03/22/2020: Intervalos do gráfico do relatório tomados do gráfico&lt;br /&gt;1.20.01 - 04/05/2020: Intervalo do gráfico de umidade do relatório&lt;br /&gt;1.20.04 - 04/19/2020: Correções na exportação CSV de vários registradores&lt;br /&gt;1.20.07 - 05/03/2020: Correções na reavaliação de alarmes de umidade&lt;br /&gt;1.20.10 - 05/18/2020: Versão de manutenção: correções de estabilidade e tradução&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nome da empresa</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nome do aplicativo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Made for the people who keep goods cold, by the Talverin team.</source>
        <translation>Feito pela equipe Talverin para quem mantém produtos refrigerados.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server&apos;s reply was larger than %1 KB and was dropped.</source>
        <translation>A resposta do servidor excedeu %1 KB e foi descartada.</translation>
    </message>
    <message>
        <source>The server&apos;s reply did not arrive in time and was dropped.</source>
        <translation>A resposta do servidor não chegou a tempo e foi descartada.</translation>
    </message>
    <message>
        <source>The server&apos;s reply came in a form that cannot be read and was dropped.</source>
        <translation>A resposta do servidor chegou em um formato que não pode ser lido e foi descartada.</translation>
    </message>
    <message>
        <source>The server&apos;s reply broke off before its end and was dropped.</source>
        <translation>A resposta do servidor foi interrompida antes do fim e foi descartada.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was no HTTP reply and was dropped.</source>
        <translation>A resposta do servidor não era uma resposta HTTP e foi descartada.</translation>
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
        <translation>Não foi possível ler as configurações e aplicam-se as preferências predefinidas; o ficheiro danificado é %1.</translation>
    </message>
    <message>
        <source>Unreadable values were dropped from the settings store: %1.</source>
        <translation>Foram removidos valores ilegíveis das configurações: %1.</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside: the default preferences apply, and changes to them are not kept while it stays there.</source>
        <translation>Não foi possível ler nem pôr de parte o ficheiro de configurações %1: aplicam-se as preferências predefinidas, e as alterações não são guardadas enquanto ele ali permanecer.</translation>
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
        <translation>Versão atual do firmware:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Novo arquivo de firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nova versão do firmware:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Atualização do firmware... %1 %2</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Abrir arquivo</translation>
    </message>
    <message>
        <source>%1 (*.hex *.vxf)</source>
        <translation>%1 (*.hex *.vxf)</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Aguardando a reinicialização do registrador...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>O registrador não respondeu em %1 s.</translation>
    </message>
    <message>
        <source>Its configuration is kept in %1.</source>
        <translation>A configuração dele está guardada em %1.</translation>
    </message>
    <message>
        <source>No logger is connected.</source>
        <translation>Nenhum registrador está conectado.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a firmware image for this logger.</source>
        <translation>O arquivo de firmware %1 não é uma imagem de firmware para este registrador.</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be written.</source>
        <translation>Não é possível gravar o backup da configuração %1.</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Reiniciar o registrador</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparar atualização do firmware</translation>
    </message>
    <message>
        <source>The upgrade request cannot be written to the logger.</source>
        <translation>Não é possível gravar a solicitação de atualização no registrador.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Não é possível ler o arquivo de firmware %1.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a valid Intel HEX file.</source>
        <translation>O arquivo de firmware %1 não é um arquivo Intel HEX válido.</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged: its checksum does not match.</source>
        <translation>O arquivo de firmware %1 está danificado: sua soma de verificação não confere.</translation>
    </message>
    <message>
        <source>The firmware file %1 has the wrong size for a firmware image.</source>
        <translation>O arquivo de firmware %1 tem o tamanho errado para uma imagem de firmware.</translation>
    </message>
    <message>
        <source>The firmware file %1 is for another logger model.</source>
        <translation>O arquivo de firmware %1 é para outro modelo de registrador.</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no firmware version for this logger model.</source>
        <translation>O arquivo de firmware %1 não contém versão de firmware para este modelo de registrador.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Enviar firmware...</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger.</source>
        <translation>Não é possível gravar o firmware no registrador.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Reconfigurar o registrador...</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be read; it is kept.</source>
        <translation>Não é possível ler o backup da configuração %1; ele é mantido.</translation>
    </message>
    <message>
        <source>The configuration cannot be written back to the logger. It is kept in %1.</source>
        <translation>Não é possível gravar a configuração de volta no registrador. Ela está guardada em %1.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Atualização concluída...</translation>
    </message>
    <message>
        <source>The firmware file %1 is neither an Intel HEX file (.hex) nor a firmware image (.vxf).</source>
        <translation>O arquivo de firmware %1 não é um arquivo Intel HEX (.hex) nem uma imagem de firmware (.vxf).</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>O arquivo de firmware %1 está vazio.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: this dialog upgrades no other logger. Open it again for the logger to upgrade.</source>
        <translation>%1 foi desligado ou fechado: esta caixa de diálogo não atualiza nenhum outro registrador. Abra-a novamente para o registrador a atualizar.</translation>
    </message>
    <message>
        <source>%1 on %2 is another unit with the same serial number: nothing is written to it.</source>
        <translation>%1 em %2 é outra unidade com o mesmo número de série: nada é escrito nela.</translation>
    </message>
    <message>
        <source>The logger read from %1 is not %2 back from its restart: nothing was written to it. The configuration of %2 is kept in %3.</source>
        <translation>O registrador lido de %1 não é %2 de volta do seu reinício: nada foi escrito nele. A configuração de %2 está guardada em %3.</translation>
    </message>
    <message>
        <source>The upgrade request could not be taken back from %1.</source>
        <translation>Não foi possível retirar a solicitação de atualização de %1.</translation>
    </message>
    <message>
        <source>The upgrade request was taken back from %1.</source>
        <translation>A solicitação de atualização foi retirada de %1.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: every name for it in %1 is taken.</source>
        <translation>Não é possível gravar a cópia de segurança da configuração: todos os nomes para ela em %1 estão ocupados.</translation>
    </message>
    <message>
        <source>The configuration backup %1 was changed or removed during the upgrade: the configuration written back is the one backed up, and the file was left as it is.</source>
        <translation>A cópia de segurança da configuração %1 foi alterada ou removida durante a atualização: a configuração regravada é a que foi salvaguardada, e o ficheiro foi deixado como está.</translation>
    </message>
    <message>
        <source>The data file of %1 cannot be read: nothing was written to it.</source>
        <translation>O arquivo de dados de %1 não pode ser lido: nada foi escrito nele.</translation>
    </message>
    <message>
        <source>%1 was disconnected before its configuration was written back. The configuration is kept in %2.</source>
        <translation>%1 foi desconectado antes de a configuração ser gravada de volta. A configuração está guardada em %2.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: %1</source>
        <translation>Não é possível gravar o backup da configuração: %1</translation>
    </message>
    <message>
        <source>The upgrade of %1 did not start: %2.</source>
        <translation>A atualização de %1 não foi iniciada: %2.</translation>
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
        <translation>Valor atual</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Nº de leituras</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / Hora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Nº de série</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Início / Parada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opções do LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostrar alarmes</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alternar temp./umid.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Umid. grande / Temp. pequena</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Automatic save failed: </source>
        <translation>Falha no salvamento automático: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Descrição do certificado de calibração atualizada:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Datas do certificado de calibração atualizadas:</translation>
    </message>
    <message>
        <source>An interrupted write had left the files of the logger volume %1 incomplete: they were made whole again.</source>
        <translation>Uma gravação interrompida havia deixado incompletos os arquivos do volume do registrador %1: eles foram completados novamente.</translation>
    </message>
    <message>
        <source>The recording is empty and was not saved: %1 exists already.</source>
        <translation>A gravação está vazia e não foi salva: %1 já existe.</translation>
    </message>
    <message>
        <source>The saved files %1 were kept; this download was saved as %2.</source>
        <translation>Os arquivos salvos %1 foram mantidos; este download foi salvo como %2.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 came after its request was given up and was dropped.</source>
        <translation>A resposta do servidor %1 chegou depois de o pedido ter sido abandonado e foi descartada.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 came after its request was given up and was dropped.</source>
        <translation>A resposta do servidor %1 para o registrador %2 chegou depois de o pedido ter sido abandonado e foi descartada.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be read.</source>
        <translation>Não foi possível ler o arquivo de calibração de %1.</translation>
    </message>
    <message>
        <source>The calibration file for %1 names no valid sensor id.</source>
        <translation>O arquivo de calibração de %1 não indica nenhum ID de sensor válido.</translation>
    </message>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>ERRO de calibração de %1: %2 pontos, um registrador comporta no máximo %3.</translation>
    </message>
    <message>
        <source>The calibration dates of %1 from the server cannot be read.</source>
        <translation>Não é possível ler as datas de calibração de %1 do servidor.</translation>
    </message>
    <message>
        <source>Reply %1: %2</source>
        <translation>Resposta %1: %2</translation>
    </message>
    <message>
        <source>Logger %1, reply %2: %3</source>
        <translation>Registrador %1, resposta %2: %3</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for %2 is no calibration file (plain text starting with [Settings]) and was dropped.</source>
        <translation>A resposta do servidor %1 para %2 não é um arquivo de calibração (texto simples que começa com [Settings]) e foi descartada.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: it was asked for before that logger was read afresh, and the unit read since gets nothing of it.</source>
        <translation>A resposta do servidor %1 para o registrador %2 foi descartada: foi pedida antes de esse registrador ser lido novamente, e a unidade lida desde então não recebe nada dela.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was disconnected or closed.</source>
        <translation>A resposta do servidor %1 para o registrador %2 foi descartada: esse registrador foi desconectado ou fechado.</translation>
    </message>
    <message>
        <source>The file %1 held no key proving this program&apos;s interrupted writes its own; it was moved aside as %2, and a new key is kept in its place.</source>
        <translation>O ficheiro %1 não continha nenhuma chave que prove que as escritas interrompidas são do próprio programa; foi posto de parte como %2 e no seu lugar é guardada uma nova chave.</translation>
    </message>
    <message>
        <source>The key proving this program&apos;s interrupted writes its own cannot be kept in %1. It is held until the program ends: a write cut short from now on is not proven this program&apos;s own after a restart.</source>
        <translation>A chave que prova que as escritas interrompidas são do próprio programa não pode ser guardada em %1. É mantida até o programa terminar: uma escrita interrompida a partir de agora não poderá ser provada como do programa após um reinício.</translation>
    </message>
    <message>
        <source>The logger on %1 was not read: its data file %2 cannot be read.</source>
        <translation>O registrador em %1 não foi lido: o seu arquivo de dados %2 não pode ser lido.</translation>
    </message>
    <message>
        <source>The settings store does not say whether user administration is on: it was damaged or missing. As the user folder holds users, user administration stays on and the login comes first. This was written to the audit trail.</source>
        <translation>O armazenamento das configurações não indica se a administração de usuários está ativada: estava danificado ou ausente. Como a pasta de usuários contém usuários, a administração de usuários continua ativada e o login vem primeiro. Isso foi registrado na trilha de auditoria.</translation>
    </message>
    <message>
        <source>The time zone the computer names (TZ=%1) is not one known here: the loggers&apos; clocks are set in the time zone %2.</source>
        <translation>O fuso horário indicado pelo computador (TZ=%1) não é conhecido aqui: os relógios dos registradores são ajustados no fuso horário %2.</translation>
    </message>
    <message>
        <source>The computer names no time zone known here: the loggers&apos; clocks are set in the time zone %1.</source>
        <translation>O computador não indica nenhum fuso horário conhecido aqui: os relógios dos registradores são ajustados no fuso horário %1.</translation>
    </message>
    <message>
        <source>Choose the lab&apos;s zone in File &gt; Preferences..., General tab, &quot;Time Zone:&quot;.</source>
        <translation>Escolha o fuso horário do laboratório em Arquivo &gt; Preferências..., guia Geral, &quot;Fuso horário:&quot;.</translation>
    </message>
    <message>
        <source>The logger on %1 waits until %2 on %3 is disconnected: one logger of a family is read at a time.</source>
        <translation>O registrador em %1 aguarda até que %2 em %3 seja desconectado: é lido um registrador de cada família por vez.</translation>
    </message>
    <message>
        <source>The download was saved as %1.</source>
        <translation>O download foi salvo como %1.</translation>
    </message>
    <message>
        <source>The update check failed: the server&apos;s version text %1 names no version.</source>
        <translation>A verificação de atualizações falhou: o texto de versão %1 do servidor não indica nenhuma versão.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be updated: %2.</source>
        <translation>Não foi possível atualizar o certificado de calibração de %1: %2.</translation>
    </message>
    <message>
        <source>The update check at the server %1 failed: %2.</source>
        <translation>A verificação de atualizações no servidor %1 falhou: %2.</translation>
    </message>
    <message>
        <source>The calibration coefficients for %1 could not be downloaded: %2.</source>
        <translation>Não foi possível baixar os coeficientes de calibração de %1: %2.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be downloaded: %2.</source>
        <translation>Não foi possível baixar o certificado de calibração de %1: %2.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be downloaded: %2.</source>
        <translation>Não foi possível baixar o arquivo de calibração de %1: %2.</translation>
    </message>
    <message>
        <source>Calibration file not found on the server: %1 (%2).</source>
        <translation>Arquivo de calibração não encontrado no servidor: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 lies on the logger volume %2: a logger&apos;s files are its own, and no file is saved or exported onto its volume.</source>
        <translation>%1 está no volume do registador %2: os ficheiros de um registador são dele, e nenhum ficheiro é guardado ou exportado para o seu volume.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was renamed %3 since it was asked for, and gets nothing of it.</source>
        <translation>A resposta do servidor %1 para o registrador %2 foi descartada: esse registrador foi renomeado para %3 depois do pedido e não recebe nada dela.</translation>
    </message>
    <message>
        <source>%1 This download was saved beside it as %2.</source>
        <translation>%1 Este download foi salvo ao lado como %2.</translation>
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
        <translation>Sem senha</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Definir senha</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Digite a nova senha</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Confirme a nova senha</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Comprimento máximo da senha: 16 caracteres</translation>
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
        <translation>Este registrador / arquivo está protegido por senha.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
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
        <translation>Esta senha não é a correta.</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Total Records:</source>
        <translation>Total de leituras:</translation>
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
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens restantes:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Umidade máxima:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Umidade mínima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Umidade média:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética média:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duração da viagem:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo dentro dos limites:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado em:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Parado em:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória utilizada:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumo / Estatísticas</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Arquivo criado em:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nº de série do sensor:</translation>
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
        <translation>ALARME</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Hora/Data (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Leituras</translation>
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
        <translation>Umidade %R.H.</translation>
    </message>
    <message>
        <source>The logger PDF could not be drawn.</source>
        <translation>Não foi possível gerar o PDF do registrador.</translation>
    </message>
    <message>
        <source>The logger PDF could not be written to %1.</source>
        <translation>Não foi possível gravar o PDF do registrador em %1.</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (tempo acima / abaixo dos alarmes)</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Status dos alarmes / Estatísticas</translation>
    </message>
    <message>
        <source>No logger PDF for this logger.</source>
        <translation>Nenhum PDF de registrador para este registrador.</translation>
    </message>
    <message>
        <source>Vorix Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocolo de tratamento térmico antiviral Vorix    Arquivo criado:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Relatório de qualidade                 Arquivo criado em:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>hora de verão</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Em atraso de início</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer de início</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memória cheia</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Nº máx. de leituras atingido</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer de parada</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiplo</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parâmetro não definido</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versão do firmware:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidade de temp.:</translation>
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
        <translation>Faixa de temp.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Faixa de umid.:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalo de amostragem:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Atraso de início:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Hora de parada:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versão do software:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Umid.</translation>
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
        <translation>Fora dos limites</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>não definido</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Próxima calibração:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Arquivo criado por:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Este TakLcd, com precisão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e resolução de 0.01°C (°F), foi calibrado na câmara de calibração da Vorix.</translation>
    </message>
    <message>
        <source>This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Este TakLcd tem precisão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Este TakMu, com precisão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e resolução de 0.01°C (°F), foi calibrado na câmara de calibração da Vorix.</translation>
    </message>
    <message>
        <source>This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Este TakMu tem precisão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Características e configuração</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Resumo / Estatísticas         Arquivo criado em:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>O equipamento de referência utilizado é rastreável ao National Institute of Standards and Technology. Dispositivo:</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Temp. int. multiuso</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Temp/Umid multiuso</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Temp. ext. multiuso</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Temp. int. uso único</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Temp/Umid int. multiuso</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Registrador inteligente multiuso</translation>
    </message>
    <message>
        <source>This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C (°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber.</source>
        <translation>Este uJar, com precisão de +/-0.5°C de -40°C a -10°C e de +/-0.3°C de -10°C a 80°C (+/-0.9°F de -40°F a 14°F, +/-0.6°F de 14°F a 176°F) e resolução de 0.01°C (°F), foi calibrado em temperatura na câmara de calibração da Talverin Recorders.</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been tested in the environmental chamber of Vorix.</source>
        <translation>Este TakLcd, com precisão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e resolução de 0.01°C (°F), foi testado na câmara climática da Vorix.</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Decorrido</translation>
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
        <translation>Configurado em:</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Este TakLcd, com precisão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1: no font of this computer prints these letters; the PDF shows &quot;%2&quot; for each.</source>
        <translation>%1: nenhuma fonte deste computador imprime estas letras; o PDF mostra &quot;%2&quot; no lugar de cada uma.</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Production stopped: the user has no right to configure loggers.</source>
        <translation>Produção interrompida: o usuário não tem permissão para configurar registradores.</translation>
    </message>
    <message>
        <source>Production stopped: the user logged out.</source>
        <translation>Produção interrompida: o usuário saiu da sessão.</translation>
    </message>
    <message>
        <source>Production stopped: the user was logged out automatically.</source>
        <translation>Produção interrompida: o usuário foi desconectado automaticamente.</translation>
    </message>
    <message>
        <source>Production log: ERROR, %1 was not configured. %2</source>
        <translation>Registro de produção: ERRO, %1 não foi configurado. %2</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Aguardando o número de série do código de barras #</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Parando %1...</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Salvar VXL</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Salvar %1</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Salvar o PDF do registrador</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salvar JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Ler o sensor</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Este registrador não está configurado !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERRO de temperatura = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERRO de umidade = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Data e hora do registrador=%1
incorretas: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Verificar a versão</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Atualizar o firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1 Logger=%2</source>
        <translation>Tipo de registrador incorreto. Modelo=%1 Registrador=%2</translation>
    </message>
    <message>
        <source>Load Template: %1</source>
        <translation>Carregar modelo: %1</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Obter os ajustes de calibração do servidor</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERRO: arquivo de calibração não encontrado...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obter as datas de calibração</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configurar o registrador</translation>
    </message>
    <message>
        <source>Reset the Logger</source>
        <translation>Reiniciar o registrador</translation>
    </message>
    <message>
        <source>Reset Logger...</source>
        <translation>Reiniciando o registrador...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Aguardando o registrador reiniciar...</translation>
    </message>
    <message>
        <source>Start Double Check...</source>
        <translation>Iniciando a verificação dupla...</translation>
    </message>
    <message>
        <source>Double Check (PDF) ERROR</source>
        <translation>ERRO na verificação dupla (PDF)</translation>
    </message>
    <message>
        <source>Double Check (VXL) ERROR</source>
        <translation>ERRO na verificação dupla (VXL)</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Desligar o registrador</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>ERRO...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Concluído...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Versão do firmware: ERRO </translation>
    </message>
    <message>
        <source> OFF </source>
        <translation> DESLIGADO </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Verificação dupla: OK</translation>
    </message>
    <message>
        <source> Serial Number ERROR: no serial number is left for this month.</source>
        <translation> ERRO de número de série: não resta nenhum número de série para este mês.</translation>
    </message>
    <message>
        <source>ERROR... </source>
        <translation>ERRO... </translation>
    </message>
    <message>
        <source>The production folder %1 does not exist.</source>
        <translation>A pasta de produção %1 não existe.</translation>
    </message>
    <message>
        <source>The production folder %1 is not a folder.</source>
        <translation>A pasta de produção %1 não é uma pasta.</translation>
    </message>
    <message>
        <source>The production log %1 cannot be written.</source>
        <translation>Não é possível gravar o registro de produção %1.</translation>
    </message>
    <message>
        <source>No logger will be configured: %1</source>
        <translation>Nenhum registrador será configurado: %1</translation>
    </message>
    <message>
        <source>Production stopped</source>
        <translation>Produção interrompida</translation>
    </message>
    <message>
        <source>Logger removed at %1</source>
        <translation>Registrador removido em %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ocioso</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial</source>
        <translation>Aguardando o número de série do código de barras</translation>
    </message>
    <message>
        <source>Logger Serial</source>
        <translation>Número de série do registrador</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Parar registrador</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salvar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salvar CSV</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Verificar a hora</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Renomear VXL</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Carregar modelo</translation>
    </message>
    <message>
        <source>Get Calibration</source>
        <translation>Obter calibração</translation>
    </message>
    <message>
        <source>Reset Logger</source>
        <translation>Reiniciar o registrador</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Verificação dupla</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verificar o histórico</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Production log: ERROR, the row of %1 was not written.</source>
        <translation>Registro de produção: ERRO, a linha de %1 não foi gravada.</translation>
    </message>
    <message>
        <source>No production folder is set (prodPath in the settings).</source>
        <translation>Nenhuma pasta de produção está definida (prodPath nas configurações).</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time cannot be read: its PDF gives no creation time.</source>
        <translation>Não é possível ler a data e a hora do registrador: seu PDF não indica a hora de criação.</translation>
    </message>
    <message>
        <source>Production of %1 ended: %2</source>
        <translation>Produção de %1 encerrada: %2</translation>
    </message>
    <message>
        <source>Production stopped: the Template tab was left.</source>
        <translation>Produção interrompida: saiu-se do separador &quot;Modelo&quot;.</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>tempo esgotado</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF gives no creation time</source>
        <translation>o PDF do registrador não indica a hora de criação</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>sem número de série</translation>
    </message>
    <message>
        <source>not set into the logger</source>
        <translation>não aplicada ao registrador</translation>
    </message>
    <message>
        <source>not run for the device name %1</source>
        <translation>não executada para o nome de dispositivo %1</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>não encontrado: %1</translation>
    </message>
    <message>
        <source>the logger was renamed %1 since it was asked for; its reply is dropped</source>
        <translation>o registrador foi renomeado para %1 depois do pedido; a resposta é descartada</translation>
    </message>
    <message>
        <source>request given up</source>
        <translation>pedido abandonado</translation>
    </message>
    <message>
        <source>no restart in time</source>
        <translation>sem reinício a tempo</translation>
    </message>
    <message>
        <source>window refresh time-out</source>
        <translation>tempo esgotado ao atualizar a janela</translation>
    </message>
    <message>
        <source>%1: ERROR</source>
        <translation>%1: ERRO</translation>
    </message>
    <message>
        <source>%1 (formerly %2)</source>
        <translation>%1 (anteriormente %2)</translation>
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
        <translation>Geral</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Configurações padrão</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Pasta principal</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Criar subpasta por:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hora do Leste - Ontário &amp;amp; Quebec - maioria dos locais&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Hora atual no local indicado:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unidade de temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separador CSV do Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Separador decimal do Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia de ativação MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Atraso do botão de início (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Desativar atualização automática</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Módulo de botões de modelo</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Módulo de atualização de calibração</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Módulo de atualização de datas de calibração</translation>
    </message>
    <message>
        <source>Unlock user maintenance mode</source>
        <translation>Desbloquear modo de manutenção do usuário</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR part 11</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Ao detectar um registrador</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Mostrar aba</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Adicionar data e hora ao nome do arquivo.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Salvar VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salvar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salvar CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salvar JPG</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Cor / Espessura / Temas</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curva nº 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarme muito alto</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarme alto</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarme baixo</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarme muito baixo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom ajustado à tela</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabela de estatísticas</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostrar legendas</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Número de série (multi-link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Estilo linhas</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Estilo preenchido</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opções de dados:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Adicionar características</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Adicionar alarmes</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Adicionar estatísticas</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Adicionar dados</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sem cores</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texto colorido</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fundo colorido</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Sincr. multi-link por data e hora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Sincr. multi-link a partir da primeira leitura</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Cor / Espessura do PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Faixas X e Y do PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Faixa manual</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Obter faixa do gráfico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X início</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X fim</translation>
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
        <translation>Umidade</translation>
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
        <translation>Opções de PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Adicionar dados ao PDF gerado por este aplicativo</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Abrir o PDF ao ser criado</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modo de dados brutos</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T. int.=ajustada / T. ext.=bruta</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forçar LCD ligado</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Endereço do servidor CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Usuário FTP do CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Senha FTP do CalCert</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Horário de verão</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Hora atual no local indicado: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>horário de verão</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Reinicie o aplicativo.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 - Pasta principal</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 - Pasta de calibração</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>The graph does not show %1: no range was taken from it.</source>
        <translation>O gráfico não mostra %1: nenhum intervalo foi obtido dele.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: its report ranges were left as they were.</source>
        <translation>%1 foi desconectado ou fechado: os seus intervalos do relatório ficaram como estavam.</translation>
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
        <translation>Decorrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarme muito alto:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme muito alto:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Atraso total antes do alarme muito alto:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Fora do limite muito alto:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarme alto:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme alto:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Atraso total antes do alarme alto:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Fora do limite alto:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarme baixo:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme baixo:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Atraso total antes do alarme baixo:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Fora do limite baixo:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarme muito baixo:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme muito baixo:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Atraso total antes do alarme muito baixo:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Fora do limite muito baixo:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>não definido</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (tempo acima / abaixo dos alarmes)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parâmetro não definido</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versão do firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens restantes:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Múltiplo:</translation>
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
        <translation>Unidade de temp.:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Unidade de umid.:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Faixa de temp.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Faixa de umid.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de leituras:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalo de amostragem:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Atraso de início:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Hora de parada:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Duração da gravação:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Próxima calibração:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Características e configuração</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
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
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinética média:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer de início</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memória cheia</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Nº máx. de leituras atingido</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer de parada</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Em atraso de início</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duração da viagem:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tempo dentro dos limites:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado em:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Parado em:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória utilizada:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Baixado em:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nº de série do sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Contador:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumo / Estatísticas</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>hora de verão</translation>
    </message>
</context>
<context>
    <name>CTakLcd</name>
    <message>
        <source>New file...</source>
        <translation>Novo arquivo...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Arquivo criado em:</translation>
    </message>
</context>
<context>
    <name>CTakLcdMu</name>
    <message>
        <source>New file...</source>
        <translation>Novo arquivo...</translation>
    </message>
</context>
<context>
    <name>CTakMu</name>
    <message>
        <source>New file...</source>
        <translation>Novo arquivo...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Arquivo criado em:</translation>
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
        <translation>Imagem:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modelo nº %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Abrir arquivo</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 - Abrir arquivo de modelo</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>A senha deve ter pelo menos 6 caracteres, incluindo no mínimo 1 dígito e 1 letra maiúscula.</translation>
    </message>
    <message>
        <source>%1 is too large for a backup of the user folder.</source>
        <translation>%1 é grande demais para um backup da pasta de usuários.</translation>
    </message>
    <message>
        <source>The manifest (%1) is damaged.</source>
        <translation>O manifesto (%1) está danificado.</translation>
    </message>
    <message>
        <source>%1 is not listed in the manifest.</source>
        <translation>%1 não consta no manifesto.</translation>
    </message>
    <message>
        <source>%1 differs from the copy the manifest lists: it was changed after the backup.</source>
        <translation>%1 difere da cópia indicada no manifesto: foi alterado depois do backup.</translation>
    </message>
    <message>
        <source>%1 is listed in the manifest but missing.</source>
        <translation>%1 consta no manifesto, mas está faltando.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is missing or cannot be read.</source>
        <translation>O arquivo de soma de verificação (%1) está faltando ou não pode ser lido.</translation>
    </message>
    <message>
        <source>The files do not add up to the checksum in %1.</source>
        <translation>Os arquivos não correspondem à soma de verificação em %1.</translation>
    </message>
    <message>
        <source>The backup holds no user file (%1).</source>
        <translation>O backup não contém arquivo de usuários (%1).</translation>
    </message>
    <message>
        <source>The backup has no manifest (%1).</source>
        <translation>O backup não tem manifesto (%1).</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) cannot be read.</source>
        <translation>Não é possível ler o arquivo de usuários deste backup (%1).</translation>
    </message>
    <message>
        <source>The files of the backup cannot be written into %1 (is the disk full?). The user folder keeps its earlier files: make room on the disk, then restore again.</source>
        <translation>Os arquivos do backup não podem ser gravados em %1 (o disco está cheio?). A pasta de usuários mantém seus arquivos anteriores: libere espaço no disco e restaure novamente.</translation>
    </message>
    <message>
        <source>The user file cannot be written: %1
It keeps its earlier content; the last change to the users is not saved.</source>
        <translation>Não é possível gravar o arquivo de usuários: %1
Ele mantém o conteúdo anterior; a última alteração dos usuários não foi salva.</translation>
    </message>
    <message>
        <source>Securing the stored passwords of the users...</source>
        <translation>Protegendo as senhas armazenadas dos usuários...</translation>
    </message>
    <message>
        <source>A backup cannot replace it: move it out of the folder, or choose another folder.</source>
        <translation>Um backup não pode substituí-lo: mova-o para fora da pasta ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>%1 is marked read-only and is never replaced: make it writable, or move it out of the folder.</source>
        <translation>%1 é só de leitura e nunca é substituído: torne-o gravável, ou mova-o para fora da pasta.</translation>
    </message>
    <message>
        <source>%1 would stay beside the new backup, and Restore would then refuse the folder: move it out of the folder, or back up into an empty folder.</source>
        <translation>%1 ficaria ao lado do novo backup, e a restauração recusaria então a pasta: mova-o para fora da pasta ou faça o backup em uma pasta vazia.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is damaged.</source>
        <translation>O arquivo de soma de verificação (%1) está danificado.</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) holds no administrator who can log in.</source>
        <translation>O arquivo de usuários deste backup (%1) não contém nenhum administrador que possa fazer login.</translation>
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
        <translation>Nova senha de administração de usuários.
Digite a senha antiga e duas vezes a nova.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Senha antiga:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nova senha:</translation>
    </message>
    <message>
        <source>The old password is not right: type it first, then the new one.</source>
        <translation>A senha antiga não está correta: digite-a primeiro e depois a nova.</translation>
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
        <translation>Login de administração de usuários</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
</context>
<context>
    <name>CalibrationActs</name>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>ERRO de calibração de %1: %2 pontos, um registrador comporta no máximo %3.</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Gravar calibração no registrador: </translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the logger during the next configuration.</source>
        <translation>Novos coeficientes de calibração foram baixados e serão transferidos para o registrador na próxima configuração.</translation>
    </message>
    <message>
        <source>Logger: %1</source>
        <translation>Registrador: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uJar during the next configuration.
</source>
        <translation>Novos coeficientes de calibração foram baixados e serão transferidos para o uJar na próxima configuração.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>A nova data de calibração é: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>A data da próxima calibração é: %1</translation>
    </message>
    <message>
        <source>%1 is not the logger shown: nothing was configured.</source>
        <translation>%1 não é o registrador exibido: nada foi configurado.</translation>
    </message>
    <message>
        <source>The logger %1 is no longer connected: nothing was written to it.</source>
        <translation>O registrador %1 não está mais conectado: nada foi gravado nele.</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Os novos coeficientes de calibração serão transferidos para o registrador na próxima configuração.</translation>
    </message>
    <message>
        <source>%1 was disconnected, closed or read afresh after its dates were sent: its certificate was not asked for and nothing was configured.</source>
        <translation>%1 foi desconectado, fechado ou lido novamente depois de suas datas serem enviadas: seu certificado de calibração não foi pedido e nada foi configurado.</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; no dates were sent</source>
        <translation>%1 não é um registrador ligado; nenhuma data foi enviada</translation>
    </message>
    <message>
        <source>%1 was renamed %2 after its dates were sent: the certificate of %1 was not asked for and nothing was configured.</source>
        <translation>%1 foi renomeado para %2 depois de suas datas serem enviadas: o certificado de calibração de %1 não foi pedido e nada foi configurado.</translation>
    </message>
</context>
<context>
    <name>CalibrationTab</name>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajuste ativo</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Pontos de calibração (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Ler, gravar e configurar</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Próxima calibração:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Nº de pontos:</translation>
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
        <translation>Umidade</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informações de calibração</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Relatório PDF</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>AutoSync</source>
        <translation>Sincr. auto</translation>
    </message>
    <message>
        <source>1st Cal.</source>
        <translation>1ª cal.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Vxw Path:</source>
        <translation>Pasta Vxw:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Arq. ref. T:</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Arq. ref. U:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Pasta PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Estabilidade +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>Nº de pontos:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Precisão +/-(°C)</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Padr.</translation>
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
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Pasta temp.:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Pasta umid.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Pasta final:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Registrador de dados</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Obter arquivo de calibração do servidor: </translation>
    </message>
    <message>
        <source>The calibration file could not be saved in: </source>
        <translation>Não foi possível salvar o arquivo de calibração em: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 - Abrir arquivos de calibração</translation>
    </message>
    <message>
        <source>The calibration file could not be read: </source>
        <translation>Não foi possível ler o arquivo de calibração: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Limpar calibração do registrador: </translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 - Pasta de calibração dos registradores</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 - Pasta PDF dos relatórios de calibração</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 - Abrir arquivo de calibração de referência</translation>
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
        <translation>Configuração / Alarmes</translation>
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
        <translation>Muito alto</translation>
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
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Umid. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervalo de amostragem</translation>
    </message>
    <message>
        <source>Logging interval: at most one day (01d 00h00m00s)</source>
        <translation>Intervalo de registro: no máximo um dia (01d 00h00m00s)</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Hora de início auto.</translation>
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
        <translation>Início manual adiado</translation>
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
        <translation>Duração da gravação</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Início auto. por temp.</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>com atraso</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Botão de parada</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Ativar reinício manual</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED sob demanda</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaração de precisão</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Reset manual de alarmes</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificado de calibração</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Atualizar datas de calibração</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viagem atual</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viagens máx. (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Próxima calibração:</translation>
    </message>
</context>
<context>
    <name>ConfigFormLook</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória utilizada:</translation>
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
        <translation>Declaração de precisão</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória utilizada:</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Não há mais viagens disponíveis.</translation>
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
        <translation>O intervalo de registro é de no máximo um dia: foi definido como um dia.</translation>
    </message>
</context>
<context>
    <name>ConfigureRun</name>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Atenção: você escolheu opções de início que podem ocorrer depois de atingida a hora de parada automática, que encerra a gravação.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>A hora de início automático já passou.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>A hora de parada automática já passou.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configurar registrador: </translation>
    </message>
    <message>
        <source>keeping the logger PDF</source>
        <translation>mantendo o PDF do registrador</translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Falha na configuração: </translation>
    </message>
    <message>
        <source>writing the logger PDF</source>
        <translation>gravando o PDF do registrador</translation>
    </message>
    <message>
        <source>reading the logger PDF</source>
        <translation>lendo o PDF do registrador</translation>
    </message>
    <message>
        <source>preparing the logger PDF</source>
        <translation>preparando o PDF do registrador</translation>
    </message>
    <message>
        <source>the logger&apos;s volume has no folder %1</source>
        <translation>o volume do registador não tem a pasta %1</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>acertando o relógio</translation>
    </message>
    <message>
        <source>writing the configuration</source>
        <translation>gravando a configuração</translation>
    </message>
    <message>
        <source>copying the logger PDF</source>
        <translation>copiando o PDF do registrador</translation>
    </message>
    <message>
        <source>sending the logger commands</source>
        <translation>enviando os comandos ao registrador</translation>
    </message>
    <message>
        <source>turning the logger off</source>
        <translation>desligando o registrador</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; nothing was written</source>
        <translation>%1 não é um registrador ligado; nada foi escrito</translation>
    </message>
    <message>
        <source>%1 was not configured: the configuration of %2 is still running. Configure it again once that has ended.</source>
        <translation>%1 não foi configurado: a configuração de %2 ainda está em andamento. Configure-o novamente quando ela terminar.</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
</context>
<context>
    <name>DebugTab</name>
    <message>
        <source>Debug</source>
        <translation>Depuração</translation>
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
        <translation>Criar PDF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Criar declaração</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Salvar todos os arquivos</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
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
        <translation>Nº de série:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Obter da config.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Declarações em lote</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Declaração a partir do VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Declaração para lote</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Relatório de tratamento térmico</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Verificar CSV</translation>
    </message>
    <message>
        <source>No file written: the serial &quot;%1&quot; gives no file name.</source>
        <translation>Nenhum arquivo gravado: o número de série &quot;%1&quot; não gera nenhum nome de arquivo.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
</context>
<context>
    <name>FieldTextValidator</name>
    <message numerus="yes">
        <source>The field holds %n letters.</source>
        <translation>
            <numerusform>O campo comporta %n letra.</numerusform>
            <numerusform>O campo comporta %n letras.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Letters left: %n.</source>
        <translation>
            <numerusform>Resta %n letra.</numerusform>
            <numerusform>Restam %n letras.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The field holds %n bytes.</source>
        <translation>
            <numerusform>O campo comporta %n byte.</numerusform>
            <numerusform>O campo comporta %n bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes left: %n.</source>
        <translation>
            <numerusform>Resta %n byte.</numerusform>
            <numerusform>Restam %n bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n Latin letters (the Latin-1 set: A-Z, digits and Western European accented letters).</source>
        <translation>
            <numerusform>Este campo comporta %n letra latina (o conjunto Latin-1: A-Z, dígitos e letras acentuadas da Europa Ocidental).</numerusform>
            <numerusform>Este campo comporta %n letras latinas (o conjunto Latin-1: A-Z, dígitos e letras acentuadas da Europa Ocidental).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n bytes of text: a letter takes one to four.</source>
        <translation>
            <numerusform>Este campo comporta %n byte de texto: cada letra ocupa de um a quatro.</numerusform>
            <numerusform>Este campo comporta %n bytes de texto: cada letra ocupa de um a quatro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n letters, each with its marks.</source>
        <translation>
            <numerusform>Este campo comporta %n letra com os seus sinais.</numerusform>
            <numerusform>Este campo comporta %n letras, cada uma com os seus sinais.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not a Latin-1 letter.</source>
        <translation>&quot;%1&quot; (%2) não é uma letra Latin-1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is printed by no font of this computer.</source>
        <translation>Nenhuma fonte deste computador imprime &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is left out with the rest of its word after &quot;%3&quot; (%4).</source>
        <translation>&quot;%1&quot; (%2) é omitido com o resto da sua palavra após &quot;%3&quot; (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) does not fit.</source>
        <translation>&quot;%1&quot; (%2) não cabe.</translation>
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
        <translation>Adicionar / Editar texto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Reavaliação</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Salvar e atualizar dados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Ajustar zoom à tela</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Redefinir zoom</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Mostrar legendas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabela de estatísticas</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Capturar gráfico</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Aplicar o intervalo do gráfico ao PDF de temperatura</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Aplicar o intervalo do gráfico ao PDF de umidade</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Definir o início do relatório</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Definir o fim do relatório</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copiar gráfico para a área de transferência.</translation>
    </message>
</context>
<context>
    <name>ImageField</name>
    <message>
        <source>alarm level</source>
        <translation>nível de alarme</translation>
    </message>
    <message>
        <source>alarm delay</source>
        <translation>atraso de alarme</translation>
    </message>
    <message>
        <source>alarm total time</source>
        <translation>tempo total de alarme</translation>
    </message>
    <message>
        <source>alarm and calibration switches</source>
        <translation>chaves de alarme e calibração</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte n.º %1</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>nome do dispositivo</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>número de série</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descrição</translation>
    </message>
    <message>
        <source>password</source>
        <translation>senha</translation>
    </message>
    <message>
        <source>calibration date</source>
        <translation>data de calibração</translation>
    </message>
    <message>
        <source>calibration due date</source>
        <translation>data da próxima calibração</translation>
    </message>
    <message>
        <source>start and stop options</source>
        <translation>opções de início e parada</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opções</translation>
    </message>
    <message>
        <source>recording interval</source>
        <translation>intervalo de registro</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>atraso de início</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>atraso de parada</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>hora de início</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>hora de parada</translation>
    </message>
    <message>
        <source>start temperature delay</source>
        <translation>atraso da temperatura de início</translation>
    </message>
    <message>
        <source>start temperature</source>
        <translation>temperatura de início</translation>
    </message>
</context>
<context>
    <name>JournalNotice</name>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but this installation cannot prove that it wrote it (its key was lost, or another installation wrote it).</source>
        <translation>%1 registra uma gravação de arquivos deste programa que foi interrompida, mas esta instalação não pode provar que a escreveu (a sua chave foi perdida, ou outra instalação a escreveu).</translation>
    </message>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but the files it names were changed since.</source>
        <translation>%1 registra uma gravação de arquivos deste programa que foi interrompida, mas os arquivos que indica foram alterados desde então.</translation>
    </message>
    <message>
        <source>%1 bears the name of a journal of this program, but it is none that this program can follow.</source>
        <translation>%1 tem o nome de um diário deste programa, mas não é nenhum que este programa possa seguir.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its earlier content.</source>
        <translation>%1 estava em falta: foi reposto a partir de %2, que continha o seu conteúdo anterior.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its new content.</source>
        <translation>%1 estava em falta: foi reposto a partir de %2, que continha o seu conteúdo novo.</translation>
    </message>
    <message>
        <source>The earlier content of %1 is kept in %2.</source>
        <translation>O conteúdo anterior de %1 está guardado em %2.</translation>
    </message>
    <message>
        <source>Nothing was changed: the journal and every temporary file beside it were kept.</source>
        <translation>Nada foi alterado: o diário e todos os arquivos temporários ao lado dele foram mantidos.</translation>
    </message>
    <message>
        <source>Nothing else was changed: the journal and the other temporary files beside it were kept.</source>
        <translation>Nada mais foi alterado: o diário e os outros arquivos temporários ao lado dele foram mantidos.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is.</source>
        <translation>%1 foi alterado desde que a gravação foi interrompida e foi deixado como está.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is; the copy that write was to put in its place is kept in %2.</source>
        <translation>%1 foi alterado desde que a gravação foi interrompida e foi deixado como está; a cópia que essa gravação ia colocar no seu lugar está guardada em %2.</translation>
    </message>
    <message>
        <source>%1 More journals that are not followed were found and left alone: %2.</source>
        <translation>%1 Foram encontrados mais diários que não são seguidos, deixados como estavam: %2.</translation>
    </message>
    <message>
        <source>Its files were not looked at: the journals of its folder that this installation cannot prove its own took all the time the folder may take.</source>
        <translation>Os seus arquivos não foram examinados: os diários da sua pasta que esta instalação não pode provar como seus ocuparam todo o tempo que a pasta pode levar.</translation>
    </message>
    <message>
        <source>%1 is missing: no copy of it would make the files of the write all earlier or all new, so it was not put back.</source>
        <translation>%1 está em falta: nenhuma cópia dele tornaria os arquivos da gravação todos anteriores ou todos novos, por isso não foi reposto.</translation>
    </message>
    <message>
        <source>The new content of %1 is kept in %2.</source>
        <translation>O conteúdo novo de %1 está guardado em %2.</translation>
    </message>
    <message>
        <source>%1 holds the earlier content of a file of this program whose write was cut short, but no journal names it (the journal was removed): the files of that write may be a mix of earlier and new ones.</source>
        <translation>%1 contém o conteúdo anterior de um ficheiro deste programa cuja escrita foi interrompida, mas nenhum diário o nomeia (o diário foi removido): os ficheiros dessa escrita podem ser uma mistura de anteriores e novos.</translation>
    </message>
    <message>
        <source>Nothing was changed: every temporary file beside it was kept.</source>
        <translation>Nada foi alterado: cada ficheiro temporário ao lado foi mantido.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>The logger PDF could not be read.</source>
        <translation>Não foi possível ler o PDF do registrador.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders as written.</source>
        <translation>O PDF do registrador não contém os marcadores de posição esperados.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders: the %1 &quot;%2&quot; reads as one.</source>
        <translation>O PDF do registador não contém os seus marcadores: %1 &quot;%2&quot; é lido como um deles.</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>nome do dispositivo</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>número de série</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descrição</translation>
    </message>
    <message>
        <source>The logger PDF could not be written.</source>
        <translation>Não foi possível gravar o PDF do registrador.</translation>
    </message>
</context>
<context>
    <name>LoginGate</name>
    <message>
        <source>You will be logged out when the firmware upgrade has ended.</source>
        <translation>Você será desconectado quando a atualização do firmware terminar.</translation>
    </message>
    <message>
        <source>You will be logged out when the logger&apos;s configuration has ended.</source>
        <translation>Você será desconectado quando a configuração do registrador terminar.</translation>
    </message>
    <message>
        <source>You will be logged out when the production has finished the logger in hand.</source>
        <translation>Você será desconectado quando a produção terminar o registrador em andamento.</translation>
    </message>
    <message>
        <source>The user file ended early: %1 of the users it counts are missing.
Check the list of users; a backup of the user folder can bring missing ones back.</source>
        <translation>O arquivo de usuários terminou antes do esperado: faltam %1 dos usuários que ele conta.
Verifique a lista de usuários; um backup da pasta de usuários pode recuperar os que faltam.</translation>
    </message>
    <message>
        <source>Type the old password, then the new one twice, the same both times.</source>
        <translation>Digite a senha antiga e depois duas vezes a nova, igual nas duas vezes.</translation>
    </message>
    <message>
        <source>The new password must differ from the previous one.</source>
        <translation>A nova senha deve ser diferente da anterior.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Usuário: %3 (nº %4)</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Reavaliação</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Registradores / Arquivos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nº de série</translation>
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
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>depuração</translation>
    </message>
    <message>
        <source>TakLcd</source>
        <translation>TakLcd</translation>
    </message>
    <message>
        <source>Create new TakLcd file</source>
        <translation>Criar novo arquivo TakLcd</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Create new Tor file</source>
        <translation>Criar novo arquivo Tor</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Carregar modelo</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Salvar texto</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Salvar arquivo de texto</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Salvar Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Salvar arquivo Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Salvar arquivo PDF</translation>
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
        <translation>Fechar este arquivo</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fechar todos os arquivos</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programar registrador</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Ler datas de calibração</translation>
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
        <translation>Criar novo arquivo Tak</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Ativar todos os ajustes de calibração</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Redefinir todos os ajustes de calibração</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Ativar todas as primeiras calibrações</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Redefinir todas as primeiras calibrações</translation>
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
        <translation>Obter calibração da nuvem</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Abrir arquivo de calibração</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Aba Produção</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Exportar lote para Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Exportar lote para texto</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Exportar lote para PDF</translation>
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
        <translation>Backup Usuários / Admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restauração Usuários / Admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Pendra</source>
        <translation>Pendra</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Esta pasta principal não existe: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Pronto, desconecte o registrador: </translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Não foi possível ler %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to the logger.</source>
        <translation>Não foi possível copiar %1 para o registrador.</translation>
    </message>
    <message>
        <source>Could not set the logger&apos;s clock.</source>
        <translation>Não foi possível acertar o relógio do registrador.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: nothing was written to it.</source>
        <translation>%1 foi desligado ou fechado: nada foi escrito nele.</translation>
    </message>
    <message>
        <source>%1: these fields changed meanwhile and keep their new value; what you entered in them was not written: %2</source>
        <translation>%1: estes campos foram alterados entretanto e mantêm o novo valor; o que você digitou neles não foi gravado: %2</translation>
    </message>
    <message>
        <source>The settings store held damaged values for these preferences; their defaults were taken:
%1</source>
        <translation>O armazenamento de configurações continha valores danificados para estas preferências; foram adotados os valores padrão:
%1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Esta nova versão está disponível: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Deseja fazer esta atualização?</translation>
    </message>
    <message>
        <source>To upgrade to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start an upgrade itself.</source>
        <translation>Para atualizar para a versão %1, instale-a a partir dos pacotes da sua distribuição ou da versão publicada do projeto. O programa não baixa nem inicia uma atualização por conta própria.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: %2 is shown now.</source>
        <translation>%1 foi desligado ou fechado: agora é mostrado %2.</translation>
    </message>
    <message>
        <source>The settings store %1 cannot be written (is its disk full?). These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Não é possível gravar o armazenamento das configurações %1 (o disco está cheio?). Estas preferências não foram mantidas e a próxima inicialização não as encontrará:
%2</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: neither updates nor the calibration certificates of the loggers plugged can be fetched. To work without the server, tick %2.</source>
        <translation>Não é possível acessar o servidor %1: não é possível obter nem as atualizações nem os certificados de calibração dos registradores conectados. Para trabalhar sem o servidor, marque %2.</translation>
    </message>
    <message>
        <source>The settings store %1 would hold more than the 1 MB that is read of it (other programs&apos; keys fill it), and keeps its earlier content. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>O armazenamento das configurações %1 ultrapassaria o 1 MB que é lido dele (chaves de outros programas o ocupam) e mantém seu conteúdo anterior. Estas preferências não foram mantidas e a próxima inicialização não as encontrará:
%2</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>O armazenamento das configurações %1 não pôde ser lido nem posto de lado. Estas preferências não foram mantidas e a próxima inicialização não as encontrará:
%2</translation>
    </message>
    <message>
        <source>The server offers version %1, older than this version %2.
Do you want to change to the older version?</source>
        <translation>O servidor oferece a versão %1, mais antiga que esta versão %2.
Deseja mudar para a versão mais antiga?</translation>
    </message>
    <message>
        <source>To change to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start another version itself.</source>
        <translation>Para mudar para a versão %1, instale-a a partir dos pacotes da sua distribuição ou da versão publicada do projeto. O programa não baixa nem inicia outra versão por conta própria.</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved: %2</source>
        <translation>Nada da transferência de %1 foi guardado: %2</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved. Choose another folder as &quot;%2&quot; in %3, or connect the drive that holds this one; then save the download with %4.</source>
        <translation>Nada da transferência de %1 foi guardado. Escolha outra pasta como &quot;%2&quot; em %3, ou ligue a unidade que contém esta; depois guarde a transferência com %4.</translation>
    </message>
    <message>
        <source>%1 is shown now in place of %2.</source>
        <translation>Agora é mostrado %1 em vez de %2.</translation>
    </message>
</context>
<context>
    <name>OpenActs</name>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Abrir arquivo</translation>
    </message>
    <message>
        <source>The template %1 is for model %2, but %3 is model %4: nothing was loaded.</source>
        <translation>O modelo %1 é para o tipo %2, mas %3 é do tipo %4: nada foi carregado.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>A logger is being configured: no template was loaded into %1.</source>
        <translation>Um registrador está a ser configurado: nenhum modelo foi carregado em %1.</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>Não aberto: %1</translation>
    </message>
    <message>
        <source>Nothing was loaded: %1</source>
        <translation>Nada foi carregado: %1</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Production</source>
        <translation>Produção</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produção em lote</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Pasta de produção</translation>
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
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Ativar leitor de código de barras</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Parar o registrador</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Salvar VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salvar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salvar CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Salvar o PDF do registrador</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salvar JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Verificar versão do firmware</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Ler sensor (mín/máx, T/U)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Verificar data e hora &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Desligar o registrador</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Limpar calibração</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Obter calibração do servidor</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaração de precisão</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Renomear VXL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Verificação dupla</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verificar histórico</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurar o registrador</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Not available: no production history or rename list is kept.</source>
        <translation>Não disponível: nenhum histórico de produção ou lista de renomeação é mantido.</translation>
    </message>
    <message>
        <source>Serial Number ERROR: no serial number is left for this month.</source>
        <translation>ERRO de número de série: não resta nenhum número de série para este mês.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Abrir arquivo</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 - Pasta principal</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 - Abrir arquivo de modelo</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>%1 holds the program&apos;s own files (users, audit trail, settings or a backup of them): no file is saved or exported there.</source>
        <translation>%1 contém os ficheiros próprios do programa (utilizadores, registo de auditoria, definições ou uma cópia de segurança dos mesmos): nenhum ficheiro é guardado ou exportado aí.</translation>
    </message>
    <message>
        <source>%1 holds other files. A backup goes into an empty folder of its own (or the folder of an earlier backup): no file is saved into a backup&apos;s folder afterwards.</source>
        <translation>%1 contém outros arquivos. Um backup vai para uma pasta vazia só dele (ou para a pasta de um backup anterior): depois, nenhum arquivo é salvo na pasta de um backup.</translation>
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
        <translation>Umidade interna (%RH)</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Umidade (%RH)</translation>
    </message>
</context>
<context>
    <name>ReadingText</name>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 está faltando.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is never followed.</source>
        <translation>%1 é um link simbólico, que nunca é seguido.</translation>
    </message>
    <message>
        <source>%1 is a FIFO, a socket or a device, which is never read.</source>
        <translation>%1 é um FIFO, um socket ou um dispositivo, que nunca é lido.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 é um ficheiro, não uma pasta.</translation>
    </message>
    <message>
        <source>%1 is larger than any file of its kind.</source>
        <translation>%1 é maior que qualquer arquivo do seu tipo.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 não pode ser lido.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: a folder on its way is none (a file, a link that leads nowhere or a loop of links stands there).</source>
        <translation>%1 não pode ser alcançado: uma pasta no caminho não é uma pasta (há ali um arquivo, um link que não leva a lugar nenhum ou um laço de links).</translation>
    </message>
    <message>
        <source>%1 was not read: the reading was stopped.</source>
        <translation>%1 não foi lido: a leitura foi interrompida.</translation>
    </message>
</context>
<context>
    <name>ReassessmentGroup</name>
    <message>
        <source>%1 does not hold the recording of %2: it was not read.</source>
        <translation>%1 não contém a gravação de %2: não foi lido.</translation>
    </message>
    <message>
        <source>The recording of %1 was not read again: %2 no longer holds it.</source>
        <translation>A gravação de %1 não foi lida novamente: %2 já não a contém.</translation>
    </message>
    <message>
        <source>%1 holds no readings: there is nothing to reassess.</source>
        <translation>%1 não contém leituras: não há nada para reavaliar.</translation>
    </message>
</context>
<context>
    <name>SaveActs</name>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>a pasta não permite gravação</translation>
    </message>
    <message>
        <source>the name is a symbolic link, which is never followed</source>
        <translation>o nome é um link simbólico, que nunca é seguido</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Salvo:</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>every copy of this name is taken</source>
        <translation>todas as cópias deste nome estão ocupadas</translation>
    </message>
    <message>
        <source>(%1 holds another recording and was kept)</source>
        <translation>(%1 contém outra gravação e foi mantido)</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Arquivos de texto (*.txt);;Arquivos do Excel (*.csv);;Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 - Salvar arquivo como...</translation>
    </message>
    <message>
        <source>the selection changed meanwhile: %1 was disconnected, closed or read afresh</source>
        <translation>a seleção mudou nesse meio-tempo: %1 foi desconectado, fechado ou lido novamente</translation>
    </message>
    <message>
        <source>no file of this type can be written</source>
        <translation>nenhum arquivo deste tipo pode ser gravado</translation>
    </message>
    <message>
        <source>No PDF viewer could be started for %1</source>
        <translation>Não foi possível iniciar um visualizador de PDF para %1</translation>
    </message>
    <message>
        <source>%1 holds this recording already: nothing was written.</source>
        <translation>%1 já contém esta gravação: nada foi escrito.</translation>
    </message>
    <message>
        <source>(%1 holds this recording with a note or a configuration of its own and was kept)</source>
        <translation>(%1 contém esta gravação com uma nota ou uma configuração próprias e foi mantido)</translation>
    </message>
    <message>
        <source>it changed since it was opened (it holds another recording, or a note of its own) and was kept as it is. File &gt; Save saves the note with this recording into the output folder.</source>
        <translation>mudou desde que foi aberto (contém outra gravação, ou uma nota própria) e foi mantido como está. Ficheiro &gt; Guardar guarda a nota com esta gravação na pasta de saída.</translation>
    </message>
    <message>
        <source>(%1 It was left as it is.)</source>
        <translation>(%1 Foi deixado como está.)</translation>
    </message>
</context>
<context>
    <name>SecondInstance</name>
    <message>
        <source>Talverin Manager is already running.</source>
        <translation>O Talverin Manager já está em execução.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created, as its folder may not be written to.</source>
        <translation>O Talverin Manager não pode iniciar: o arquivo de bloqueio %1 não pode ser criado, pois não é permitido gravar na pasta dele.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created or written. Check that the disk is not full and that its folder exists.</source>
        <translation>O Talverin Manager não pode iniciar: o arquivo de bloqueio %1 não pode ser criado ou gravado. Verifique se o disco não está cheio e se a pasta dele existe.</translation>
    </message>
</context>
<context>
    <name>ServerAnswer</name>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexão recusada</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>status HTTP %1</translation>
    </message>
    <message>
        <source>HTTP status %1, not what was asked for</source>
        <translation>status HTTP %1, mas não o que foi pedido</translation>
    </message>
    <message>
        <source>no HTTP reply</source>
        <translation>não é uma resposta HTTP</translation>
    </message>
    <message>
        <source>reply broken off</source>
        <translation>resposta interrompida</translation>
    </message>
    <message>
        <source>reply larger than %1 KB</source>
        <translation>resposta maior que %1 KB</translation>
    </message>
    <message>
        <source>reply unreadable</source>
        <translation>resposta ilegível</translation>
    </message>
    <message>
        <source>reply not in time</source>
        <translation>a resposta não chegou a tempo</translation>
    </message>
</context>
<context>
    <name>ShortDataFile</name>
    <message>
        <source>%1 is shorter than any %2 data file (%3 bytes, where every one holds at least %4): it may be damaged.</source>
        <translation>%1 é mais curto do que qualquer arquivo de dados %2 (%3 bytes, quando cada um contém pelo menos %4): pode estar danificado.</translation>
    </message>
</context>
<context>
    <name>TemplateTab</name>
    <message>
        <source>Template</source>
        <translation>Modelo</translation>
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
        <translation>Não é possível ler o arquivo de modelo: %1</translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Pronto: conecte um %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Pronto: conecte um registrador...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Selecione um modelo</translation>
    </message>
    <message>
        <source>A template button configures loggers: %1</source>
        <translation>Um botão de modelo configura registradores: %1</translation>
    </message>
</context>
<context>
    <name>UserFolderBackup</name>
    <message>
        <source>Restore: name and password of an administrator of the backup</source>
        <translation>Restaurar: nome e senha de um administrador do backup</translation>
    </message>
    <message>
        <source>No administrator of the backup was given.</source>
        <translation>Nenhum administrador do backup foi informado.</translation>
    </message>
    <message>
        <source>%1 is not an active administrator of this backup, or the password is wrong.
Only an administrator of the backup may restore it here: ask one to give their name and password.</source>
        <translation>%1 não é um administrador ativo deste backup, ou a senha está errada.
Somente um administrador do backup pode restaurá-lo aqui: peça a um deles que informe o nome e a senha.</translation>
    </message>
    <message>
        <source>The user file cannot be read. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>O arquivo de usuários não pode ser lido. Ele foi mantido como:
%1
Ninguém pode entrar até que um administrador restaure um backup da pasta de usuários.</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Restaurar backup...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 - Pasta de destino do backup</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Falha no backup.
Erro</translation>
    </message>
    <message>
        <source>Backup cancelled.
No backup was written into %1.</source>
        <translation>Backup cancelado.
Nenhum backup foi gravado em %1.</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>Backup concluído.
%1
Sucesso</translation>
    </message>
    <message>
        <source>The folder keeps its earlier files. Check that it may be written to and that the disk is not full.</source>
        <translation>A pasta mantém seus arquivos anteriores. Verifique se é possível gravar nela e se o disco não está cheio.</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 - Pasta de restauração</translation>
    </message>
    <message>
        <source>Restore cancelled.
Nothing was restored.</source>
        <translation>Restauração cancelada.
Nada foi restaurado.</translation>
    </message>
    <message>
        <source>This backup has no manifest: its files cannot be checked. Restore anyway?</source>
        <translation>Este backup não tem manifesto: seus arquivos não podem ser verificados. Restaurar mesmo assim?</translation>
    </message>
    <message>
        <source>Choose another backup: a folder this program wrote, with its files as they were written.</source>
        <translation>Escolha outro backup: uma pasta gravada por este programa, com os arquivos como foram gravados.</translation>
    </message>
    <message>
        <source>Restore Failed.</source>
        <translation>Falha na restauração.</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success</source>
        <translation>Restauração concluída.
%1
Sucesso</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Reinicie o aplicativo...</translation>
    </message>
    <message>
        <source>The users cannot be read: %1
Nobody can log in until %2 is the folder that holds them.</source>
        <translation>Os usuários não podem ser lidos: %1
Ninguém pode entrar até que %2 seja a pasta que os contém.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but its check was cancelled: whether Restore takes it is not known.</source>
        <translation>O backup foi gravado em %1, mas sua verificação foi cancelada: não se sabe se a restauração o aceita.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but Restore would refuse it: %2</source>
        <translation>O backup foi gravado em %1, mas a restauração o recusaria: %2</translation>
    </message>
    <message>
        <source>The user file holds no administrator who can log in, so nobody could manage the users. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>O arquivo de usuários não contém nenhum administrador que possa fazer login, então ninguém poderia gerenciar os usuários. Ele foi mantido como:
%1
Ninguém pode entrar até que um administrador restaure um backup da pasta de usuários.</translation>
    </message>
    <message>
        <source>The user file is missing, and its copy could not be put back in its place:
%1
Nobody can log in until it is put back (check that the user folder may be written to, then start again) or an administrator restores a backup of the user folder.</source>
        <translation>O arquivo de usuários está faltando, e sua cópia não pôde ser recolocada no lugar:
%1
Ninguém pode fazer login até que ela seja recolocada (verifique se a pasta de usuários pode ser gravada e inicie novamente) ou um administrador restaure um backup da pasta de usuários.</translation>
    </message>
</context>
<context>
    <name>UsersTab</name>
    <message>
        <source>User / Admin</source>
        <translation>Usuário / Admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Sobrenome:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>A senha deve ter pelo menos 6 caracteres, incluindo no mínimo 1 dígito e 1 letra maiúscula.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Repita a senha:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID do funcionário:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>A conta expira em:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Validade da senha (dias):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Nível de acesso:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visualizador</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Ativo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Após a expiração da senha, a conta pode ser desbloqueada por:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tempo até o logout (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Adicionar mensagem à trilha de auditoria</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Trilha de auditoria</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Atenção!

Senha incorreta, tente novamente...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Este nome de usuário já está em uso: </translation>
    </message>
    <message>
        <source>The last administrator who can log in must stay one.</source>
        <translation>O último administrador que pode fazer login deve continuar sendo administrador.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be deactivated.</source>
        <translation>O último administrador que pode fazer login não pode ser desativado.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be removed.</source>
        <translation>O último administrador que pode fazer login não pode ser removido.</translation>
    </message>
    <message>
        <source>The user who is logged in cannot be removed.</source>
        <translation>O usuário conectado não pode ser removido.</translation>
    </message>
    <message>
        <source>The automatic logout needs a time of at least 1 minute.</source>
        <translation>O logout automático requer um tempo de pelo menos 1 minuto.</translation>
    </message>
    <message>
        <source>(The first %1 bytes of this day are not shown here; the whole trail is in %2)</source>
        <translation>(Os primeiros %1 bytes deste dia não são mostrados aqui; a trilha completa está em %2)</translation>
    </message>
    <message>
        <source>The account cannot end at %1: that time has passed. It still ends at %2.</source>
        <translation>A conta não pode terminar em %1: esse momento já passou. Ela continua terminando em %2.</translation>
    </message>
    <message>
        <source>A user keeps at least one access level, so %1 stays ticked. Tick the level the user is to have first, then untick %1.</source>
        <translation>Um usuário mantém pelo menos um nível de acesso, por isso %1 continua marcado. Marque primeiro o nível que o usuário deve ter e depois desmarque %1.</translation>
    </message>
</context>
</TS>
