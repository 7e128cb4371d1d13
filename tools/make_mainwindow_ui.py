#!/usr/bin/env python3
"""Writes mainwindow/MainWindow.ui, the main window's Qt Designer form.

The form is large and regular (alarm grids, thirty template buttons), so it is
described here once and written out; run from anywhere after editing.
XML order is uic's creation order: actions first, then the widget tree in
document order, so items are listed in the order the window builds them.
"""
import os
import xml.etree.ElementTree as ET

OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mainwindow",
                      "MainWindow.ui")


# ---------------------------------------------------------------- model


class Widget:
    def __init__(self, cls, name, props=(), layout=None, children=(), attrs=(),
                 addactions=()):
        self.cls, self.name, self.props = cls, name, list(props)
        self.layout, self.children, self.attrs = layout, list(children), list(attrs)
        self.addactions = list(addactions)


class Layout:
    def __init__(self, cls, name, items):
        self.cls, self.name, self.items = cls, name, items


class Spacer:
    def __init__(self, orientation, width, height):
        self.orientation, self.width, self.height = orientation, width, height
        self.name = None


def W(cls, name, *props, layout=None, children=(), attrs=(), addactions=()):
    return Widget(cls, name, props, layout, children, attrs, addactions)


def G(name, cells):
    """Grid layout; cells are (row, column, node) or (row, column, rows, columns, node)."""
    items = []
    for cell in cells:
        if len(cell) == 3:
            items.append(((cell[0], cell[1], 1, 1), cell[2]))
        else:
            items.append((cell[:4], cell[4]))
    return Layout("QGridLayout", name, items)


def H(name, nodes):
    return Layout("QHBoxLayout", name, [(None, node) for node in nodes])


def hspace(width=40, height=20):
    return Spacer("Qt::Horizontal", width, height)


def vspace(width=20, height=40):
    return Spacer("Qt::Vertical", width, height)


# ---------------------------------------------------------------- property values


def _string(text, notr=False):
    element = ET.Element("string")
    if notr:
        element.set("notr", "true")
    if text:
        element.text = text
    return element


def _leaf(tag, value):
    element = ET.Element(tag)
    element.text = str(value)
    return element


def _pair(tag, names, values):
    element = ET.Element(tag)
    for name, value in zip(names, values):
        ET.SubElement(element, name).text = str(value)
    return element


def P(name, value, stdset=None):
    element = ET.Element("property", name=name)
    if stdset is not None:
        element.set("stdset", stdset)
    element.append(value)
    return element


def text(value):
    return P("text", _string(value))


def title(value):
    return P("title", _string(value))


def tip(value):
    return P("toolTip", _string(value))


def shortcut(value):
    return P("shortcut", _string(value))


def fmt(value):
    return P("displayFormat", _string(value))


def style(value):
    return P("styleSheet", _string(value, notr=True))


def num(name, value):
    return P(name, _leaf("number", value))


def dbl(name, value):
    return P(name, _leaf("double", value))


def flag(name, value=True):
    return P(name, _leaf("bool", "true" if value else "false"))


def enum(name, value):
    return P(name, _leaf("enum", value))


def align(value="Qt::AlignCenter"):
    return P("alignment", _leaf("set", value))


def minsize(width, height=0):
    return P("minimumSize", _pair("size", ("width", "height"), (width, height)))


def maxsize(width, height=16777215):
    return P("maximumSize", _pair("size", ("width", "height"), (width, height)))


def iconsize(width, height):
    return P("iconSize", _pair("size", ("width", "height"), (width, height)))


def policy(horizontal, vertical, hstretch=0, vstretch=0):
    element = ET.Element("sizepolicy", hsizetype=horizontal, vsizetype=vertical)
    ET.SubElement(element, "horstretch").text = str(hstretch)
    ET.SubElement(element, "verstretch").text = str(vstretch)
    return P("sizePolicy", element)


def font(family=None, points=None, bold=None):
    element = ET.Element("font")
    if family:
        ET.SubElement(element, "family").text = family
    if points:
        ET.SubElement(element, "pointsize").text = str(points)
    if bold is not None:
        ET.SubElement(element, "weight").text = "75" if bold else "50"
        ET.SubElement(element, "bold").text = "true" if bold else "false"
    return P("font", element)


def icon(path):
    element = ET.Element("iconset")
    ET.SubElement(element, "normaloff").text = path
    element.text = None
    element[-1].tail = path
    return P("icon", element)


def frame(shape):
    return enum("frameShape", shape)


def rtl():
    return enum("layoutDirection", "Qt::RightToLeft")


def ltr():
    return enum("layoutDirection", "Qt::LeftToRight")


def date(name, year, month, day):
    return P(name, _pair("date", ("year", "month", "day"), (year, month, day)))


def tab_title(value):
    element = ET.Element("attribute", name="title")
    element.append(_string(value))
    return element


def attribute(name, value):
    element = ET.Element("attribute", name=name)
    element.append(value)
    return element


# ---------------------------------------------------------------- common widgets


def label(name, value, *props):
    return W("QLabel", name, text(value), *props)


def button(name, value, *props):
    return W("QPushButton", name, text(value), *props)


def check(name, value, *props):
    return W("QCheckBox", name, text(value), *props)


def line_edit(name, *props):
    return W("QLineEdit", name, *props)


def date_edit(name, display, *props):
    return W("QDateEdit", name, fmt(display), *props)


def datetime_edit(name, display, *props):
    return W("QDateTimeEdit", name, fmt(display), *props)


def hline(name):
    return W("Line", name, enum("orientation", "Qt::Horizontal"))


def page(name, caption, layout):
    return W("QWidget", name, layout=layout, attrs=[tab_title(caption)])


DURATION = "yy'd' hh'h'mm'm'ss's'"
CENTRED = "Qt::AlignCenter"
RIGHT = "Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter"

# ---------------------------------------------------------------- actions

PREFERENCES_KEY = "Ctrl+P"  # Program Logger drops the same key: one key, one action
ACTIONS = [
    # name, text, tool tip, shortcut, icon, extra properties
    ("m_actionOpen", "Open", None, "Ctrl+O", "open.png", []),
    ("m_actionSave", "Save", None, "Ctrl+S", "save.png", []),
    ("m_actionSave_As", "Save As...", None, None, "save.png", []),
    ("m_actionAbout", "About", None, None, None, []),
    ("m_actionClose", "Quit", None, None, None, []),
    ("m_actionQuit", "Quit", None, None, None, []),
    ("m_actionDeviceList", "Device list", None, None, "sidebar.png",
     [flag("checkable"), flag("checked", False)]),
    ("m_actionDebug", "debug", None, None, "ant.png", []),
    ("m_actionNew_TakLcd", "TakLcd", "Create new TakLcd file", None, None, []),
    ("m_actionNew_Tor", "Tor", "Create new Tor file", None, None, [flag("visible", False)]),
    ("m_actionLoadTemplate", "Load Template", None, None, None, []),
    ("m_actionPreferences", "Preferences...", "Preferences...", PREFERENCES_KEY,
     "config_tools.png", []),
    ("m_actionSaveTextFile", "Save Text", "Save Text File", None, "text.png", []),
    ("m_actionSaveExcelFile", "Save Excel", "Save Excel File", None, "excel.png", []),
    ("m_actionSavePdfFile", "Save PDF", "Save PDF File", None, "pdf.png", []),
    ("m_actionFirmware", "Firmware", None, None, None, []),
    ("m_actionNew_oTub", "uJar", None, None, None, []),
    ("m_actionCloseCurrentFile", "Close this file", None, None, None, []),
    ("m_actionCloseAllFiles", "Close All Files", None, None, None, []),
    ("m_actionUserGuide", "User guide", None, None, None, []),
    ("m_actionProgramLogger", "Program Logger", "Program Logger", None, "arrow_cycle.png", []),
    ("m_actionCalibrationReport", "Calibration Report", None, None, None, []),
    ("m_actionGetCalibrationDates", "Get Calibration Dates", None, None, None, []),
    ("m_actionNew_TakLcdMu", "TakLcdMu", None, None, None, []),
    ("m_actionNew_TakMu", "TakMu", None, None, None, []),
    ("m_actionNew_TakLcdMuH", "TakLcdMuH", None, None, None, []),
    ("m_actionNew_TakMuH", "TakMuH", None, None, None, []),
    ("m_actionNew_Tak", "Tak", "Create new Tak file", None, None, []),
    ("m_actionSetAllCalibrationAdjust", "Set all Calibration Adjust", None, None, None,
     [flag("checkable", False)]),
    ("m_actionResetAllCalibrationAdjust", "Reset all Calibration Adjust", None, None, None, []),
    ("m_actionSetAllFirstCalibration", "Set all First Calibration", None, None, None, []),
    ("m_actionResetAllFirstCalibration", "Reset all First Calibration", None, None, None, []),
    ("m_actionNew_TakLcdMuE", "TakLcdMuE", None, None, None, []),
    ("m_actionNew_TakLcdMuEL", "TakLcdMuEL", None, None, None, []),
    ("m_actionHelpPendraSu", "PendraSu", None, None, None, []),
    ("m_actionHelpPendraMu", "PendraMu", None, None, None, []),
    ("m_actionHelpUJar11", "uJar11", None, None, None, []),
    ("m_actionHelpUJar36", "uJar36", None, None, None, []),
    ("m_actionGetCalibrationFromCloud", "Get Calibration from Cloud", None, None, None, []),
    ("m_actionOpenCalibrationFile", "Open Calibration File", None, None, None, []),
    ("m_actionHelpProductionTab", "Production Tab", None, None, None, []),
    ("m_actionExportBatchExcel", "Export Batch Excel", None, None, None, []),
    ("m_actionExportBatchText", "Export Batch Text", None, None, None, []),
    ("m_actionExportBatchPdf", "Export Batch PDF", None, None, None, []),
    ("m_actionReassessment", "Reassessment", "Reassessment", None, None,
     [flag("checkable"), flag("checked", False)]),
    ("m_actionHelpPendraMuTH", "PendraMuTH", None, None, None, []),
    ("m_actionHelpPendraRu", "PendraRu", None, None, None, []),
    ("m_actionHelpPendraRuTH", "PendraRuTH", None, None, None, []),
    ("m_actionUserAdminBackup", "User / Admin Backup", None, None, None, []),
    ("m_actionUserAdminRestore", "User / Admin Restore", None, None, None, []),
    ("m_actionUserAdminLogout", "Logout", "Logout", None, "logout.png", []),
]

SEPARATOR = "separator"
MENU_FILE = ["menuNew", "m_actionOpen", "m_actionSave", "m_actionSave_As",
             "m_actionSaveTextFile", "m_actionSaveExcelFile", "m_actionSavePdfFile", SEPARATOR,
             "m_actionCloseCurrentFile", "m_actionCloseAllFiles", SEPARATOR,
             "m_actionUserAdminBackup", "m_actionUserAdminRestore", "m_actionUserAdminLogout",
             SEPARATOR, "m_actionAbout", "m_actionPreferences", "m_actionQuit"]
MENU_NEW = ["m_actionNew_Tor", "m_actionNew_Tak", "m_actionNew_TakMu", "m_actionNew_TakMuH",
            "m_actionNew_TakLcd", "m_actionNew_TakLcdMu", "m_actionNew_TakLcdMuH",
            "m_actionNew_TakLcdMuE", "m_actionNew_TakLcdMuEL", "m_actionNew_oTub"]
MENU_EDIT = ["m_actionDeviceList"]
MENU_LOGGER = ["m_actionProgramLogger", "m_actionLoadTemplate", "m_actionFirmware",
               "m_actionReassessment", "m_actionCalibrationReport",
               "m_actionGetCalibrationDates", "m_actionSetAllCalibrationAdjust",
               "m_actionResetAllCalibrationAdjust", "m_actionSetAllFirstCalibration",
               "m_actionResetAllFirstCalibration", "m_actionGetCalibrationFromCloud",
               "m_actionOpenCalibrationFile", "m_actionExportBatchText",
               "m_actionExportBatchExcel", "m_actionExportBatchPdf"]
MENU_HELP = ["m_actionUserGuide", "m_actionHelpPendraRu", "m_actionHelpPendraRuTH",
             "m_actionHelpPendraMu", "m_actionHelpPendraMuTH", "m_actionHelpPendraSu",
             "m_actionHelpUJar11", "m_actionHelpUJar36", "m_actionHelpProductionTab"]
TOOL_BAR = ["m_actionOpen", "m_actionSave", "m_actionSaveTextFile", "m_actionSaveExcelFile",
            "m_actionSavePdfFile", "m_actionDeviceList", SEPARATOR, "m_actionProgramLogger",
            SEPARATOR, "m_actionPreferences", "m_actionUserAdminLogout", SEPARATOR]


def action_element(name, caption, tooltip, key, picture, extra):
    element = ET.Element("action", name=name)
    if picture:
        element.append(icon(":/Pictures/" + picture))
    for prop in extra:
        element.append(prop)
    element.append(text(caption))
    if tooltip:
        element.append(tip(tooltip))
    if key:
        element.append(shortcut(key))
    return element


# ---------------------------------------------------------------- Home page


def home_page():
    view = W("QWebEngineView", "m_widgetWebHome", policy("Expanding", "Expanding"))
    return page("m_tabHome", "Home", G("gridLayout_45", [(0, 0, view)]))


# ---------------------------------------------------------------- Configure page

LEVELS = [("HH", "Extra high"), ("H", "High"), ("L", "Low"), ("LL", "Extra low")]
# slider name suffix -> (minimum width, maximum, single step, page step); None: not set
SLIDERS = {
    "IT_HH": (250, 100, 10, 10), "IT_H": (250, 100, 1, 10), "IT_L": (250, 100, 1, 10),
    "IT_LL": (250, 100, 1, 10), "IH_HH": (250, None, None, None),
    "ET_HH": (250, None, None, None),
}


def alarm_slider(code):
    width, maximum, single, page_step = SLIDERS.get(code, (None, None, None, None))
    props = [policy("Expanding", "Fixed")]
    if width:
        props.append(minsize(width))
    if maximum is not None:
        props.append(num("maximum", maximum))
    if single is not None:
        props += [num("singleStep", single), num("pageStep", page_step)]
    props += [flag("tracking"), enum("orientation", "Qt::Horizontal"),
              enum("tickPosition", "QSlider::TicksAbove"), num("tickInterval", 10)]
    return W("QSlider", "m_horizontalSlider_" + code, *props)


def duration_edit(name):
    return datetime_edit(name, DURATION, align(CENTRED))


def alarm_tab(name, caption, short, long, headers):
    cells = [(0, 1, label(headers[0], "Value")), (0, 3, label(headers[1], "Consecutive")),
             (0, 4, label(headers[2], "Total"))]
    for row, (level, level_text) in enumerate(LEVELS, 1):
        code = short + "_" + level
        cells += [
            (row, 0, check("m_checkBoxConfAlarm_" + code, level_text, minsize(128), rtl())),
            (row, 1, W("QDoubleSpinBox", "m_spinBoxConfAlarm_" + code, num("decimals", 1),
                       dbl("singleStep", 0.1))),
            (row, 2, alarm_slider(code)),
            (row, 3, duration_edit("m_timeEditConfAlarmDelay" + long + level)),
            (row, 4, duration_edit("m_timeEditConfAlarmTotal" + long + level)),
        ]
    return page(name, caption, G(None, [(0, 0, G(None, cells))]))


def start_stop_grid():
    box = "Qt::LeftToRight"
    return G("m_gridLayoutConfiguration", [
        (0, 1, 1, 7, H("horizontalLayout_9", [
            label("label_3", "Sampling rate", minsize(130), policy("Fixed", "Preferred"),
                  align(RIGHT)),
            datetime_edit("m_dateTimeEditConfInterval", DURATION, align(CENTRED)),
            label("m_labelConfDurationMax", "", frame("QFrame::Box"),
                  policy("Expanding", "Preferred")),
        ])),
        (1, 0, check("m_checkBoxConfStartTime", "Auto Start Time", minsize(210), rtl(),
                     policy("Minimum", "Preferred"))),
        (1, 2, 1, 3, datetime_edit("m_dateTimeEditConfStartTime", "dd/MM/yyyy hh:mm",
                                   minsize(155), policy("Expanding", "Maximum"),
                                   align(CENTRED), flag("calendarPopup"))),
        (1, 5, 3, 1, label("m_labelConfStartStopArrow", "", minsize(64, 106),
                           frame("QFrame::Box"), align(CENTRED))),
        (1, 6, datetime_edit("m_dateTimeEditConfStopTime", "dd/MM/yyyy hh:mm", minsize(155),
                             maxsize(155), policy("Minimum", "Maximum"), align(CENTRED),
                             enum("buttonSymbols", "QAbstractSpinBox::NoButtons"),
                             flag("calendarPopup"))),
        (1, 7, check("m_checkBoxConfStopTime", "Auto Stop Time", minsize(210),
                     enum("layoutDirection", box))),
        (2, 0, check("m_checkBoxConfStartDelay", "Manual Start with delay", minsize(210), rtl(),
                     policy("Minimum", "Preferred"))),
        (2, 2, 1, 3, datetime_edit("m_dateTimeEditConfStartDelay", "yy'd' hh'h'mm'm'",
                                   minsize(155), policy("Expanding", "Fixed"),
                                   align(CENTRED))),
        (2, 6, datetime_edit("m_dateTimeEditConfStopDelay", "zzz'd' hh'h'mm'm'ss's'",
                             minsize(155), maxsize(155), policy("Fixed", "Fixed"),
                             align(CENTRED), date("minimumDate", 2000, 1, 1),
                             enum("currentSection", "QDateTimeEdit::MSecSection"))),
        (2, 7, check("m_checkBoxConfStopDelay", "Recording Duration", minsize(150),
                     enum("layoutDirection", box))),
        (2, 8, button("m_pushButtonConfMax", "Max", policy("Minimum", "Fixed"))),
        (3, 0, check("m_checkBoxConfStartTemp", "Auto Start with Temp.", minsize(210), rtl(),
                     policy("Minimum", "Preferred"))),
        (3, 2, W("QComboBox", "m_comboBoxConfStartTemp", minsize(50), maxsize(96),
                 policy("Expanding", "Fixed"))),
        (3, 3, 1, 2, W("QDoubleSpinBox", "m_spinBoxConfStartTemp", maxsize(75),
                       num("decimals", 1), dbl("singleStep", 0.1))),
        (3, 6, button("m_pushButtonConfMaxUnder", "Max")),
        (4, 0, label("m_checkBoxConfStartTempDelay", "with delay",
                     policy("Minimum", "Preferred"), align(RIGHT))),
        (4, 2, 1, 3, datetime_edit("m_dateTimeEditConfStartTempDelay", "hh'h'mm'm'",
                                   minsize(80), policy("Minimum", "Fixed"), align(CENTRED))),
        (4, 6, check("m_checkBoxConfStopButtonEnable", "Stop Button Enable")),
        (4, 7, check("m_checkBoxConfTurnOff", "Turn OFF")),
        (8, 2, 1, 3, check("m_checkBoxConfManualRestartEnable", "Manual Restart Enable")),
        (8, 6, H("horizontalLayout_2", [
            check("m_checkBoxConfLedOnDemand", "LED on demand"),
            button("m_pushButtonConfLcdMenu", "LCD Menu"),
        ])),
        (8, 7, 1, 2, check("m_checkBoxConfStatementOfAccuracy", "Statement of Accuracy")),
        (9, 6, check("m_checkBoxConfManualResetAlarms", "Manual Reset Alarms")),
        (10, 0, 1, 9, hline("line_2")),
        (11, 0, 2, 8, button("m_pushButtonConfigureLogger", "Configure",
                             policy("Minimum", "Fixed"), minsize(0, 48),
                             icon(":/Pictures/arrow_cycle.png"))),
        (11, 8, 2, 1, label("m_labelBatt", "", minsize(48, 48),
                            style("image: url(:/Pictures/batt4.png);"), align(CENTRED))),
    ])


def general_group():
    fixed_height = policy("Preferred", "Fixed")
    cells = G("gridLayout", [
        (0, 0, label("label", "Device Name", minsize(128))),
        (0, 1, line_edit("m_lineEditConfDeviceName", fixed_height)),
        (0, 2, H("horizontalLayout_5", [label("m_labelQualityReport", "Quality Report"),
                                        hspace()])),
        (0, 3, 1, 2, hspace(328)),
        (0, 5, label("label_5", "Firmware Version", minsize(128))),
        (0, 6, line_edit("m_lineEditConfFirmwareVersion", fixed_height)),
        (2, 0, label("label_2", "Serial Number", minsize(128))),
        (2, 1, line_edit("m_lineEditConfDeviceSerial", fixed_height)),
        (2, 2, label("m_labelCalCert", "Calibration Certificate")),
        (2, 3, button("m_pushButtonCalDateUpdate", "Update Calibration Dates")),
        (2, 4, W("QComboBox", "m_comboBoxCalDateUpdate")),
        (2, 5, label("m_labelConfCurrentTrip", "Current Trip")),
        (2, 6, line_edit("m_lineEditConfCurrentTrip", fixed_height)),
        (3, 0, label("label_4", "Description", minsize(128))),
        (3, 1, 1, 4, line_edit("m_lineEditConfDeviceDescription", text(""))),
        (3, 5, label("m_labelConfMaxTrip", "Max. Trip (65535)")),
        (3, 6, line_edit("m_lineEditConfMaxTrip", fixed_height)),
        (4, 0, label("m_labelPassword", "Password")),
        (4, 1, line_edit("m_lineEditConfPassword", enum("echoMode", "QLineEdit::Password"),
                         flag("readOnly"))),
        (4, 2, button("m_pushButtonConfPassword", "Edit", maxsize(80))),
        (4, 5, label("m_labelConfCalDate", "Calibration Date:")),
        (4, 6, date_edit("m_dateEditConfCalDate", "dd/MM/yyyy")),
        (5, 5, label("m_labelConfCalDue", "Calibration Due:")),
        (5, 6, date_edit("m_dateEditConfCalDue", "dd/MM/yyyy")),
    ])
    return W("QGroupBox", "m_groupBoxConfGeneral", title("General Settings"), flag("flat"),
             layout=G("gridLayout_10", [(0, 0, cells)]))


def configure_page():
    alarm_tabs = W("QTabWidget", "m_tabWidgetAlarm", enum("tabPosition", "QTabWidget::North"),
                   enum("tabShape", "QTabWidget::Rounded"), num("currentIndex", 0),
                   enum("elideMode", "Qt::ElideRight"), flag("movable"), children=[
                       alarm_tab("m_tabIntTemp", "Int. Temp.", "IT", "IntTemp",
                                 ("label_41", "label_42", "label_43")),
                       alarm_tab("m_tabIntHum", "Int. Hum.", "IH", "Hum",
                                 ("label_8", "label_9", "label_10")),
                       alarm_tab("m_tabExtTemp", "Ext. Temp.", "ET", "ExtTemp",
                                 ("label_11", "label_12", "label_13")),
                   ])
    alarm_group = W("QGroupBox", "m_groupBoxConfAlarm", title("Configuration / Alarms"),
                    flag("flat"), layout=G("gridLayout_3", [
                        (0, 1, alarm_tabs),
                        (1, 1, vspace(20, 25)),
                        (2, 0, hspace(37, 20)),
                        (2, 2, 3, 1, hspace(37, 128)),
                        (3, 1, W("QProgressBar", "m_progressBarMem", policy("Expanding", "Fixed"),
                                 num("value", 24), align(CENTRED))),
                        (4, 1, label("m_labelProgressBar", "", policy("Expanding", "Preferred"),
                                     frame("QFrame::StyledPanel"), align(CENTRED))),
                        (2, 1, start_stop_grid()),
                    ]))
    return page("m_configure", "Configure", G("gridLayout_8", [
        (2, 0, alarm_group),
        (0, 0, general_group()),
        (1, 0, hline("line")),
        (3, 0, vspace(20, 93)),
    ]))


# ---------------------------------------------------------------- Graph and Data pages


def graph_page():
    stamp = "dd/MM/yyyy hh:mm:ss"
    text_row = H("m_horizontalLayoutAddditText2Graph", [
        label("m_labelAddEditText2Graph", "Add / Edit Text"),
        line_edit("m_lineEditAddEditText2Graph"),
        button("m_pushButtonAddEditText2Graph", "Done"),
    ])
    statistics = W("QGroupBox", "m_groupBoxMultiStat", title("Statistics"), align(CENTRED),
                   flag("flat", False), layout=G("gridLayout_2", [
                       (0, 0, hspace()),
                       (0, 1, W("QTableWidget", "m_tableWidgetMultiStat",
                                policy("Maximum", "Preferred"), maxsize(16777215, 100))),
                       (0, 2, hspace()),
                   ]))
    reassessment = W("QGroupBox", "m_groupBoxReassessment", title("Reassessment"),
                     align(CENTRED), flag("flat", False), layout=G("gridLayout_4", [
                         (0, 0, hspace(186)),
                         (0, 1, check("m_checkBoxReassessmentStart", "Start")),
                         (0, 2, datetime_edit("m_dateTimeEditReassessmentStart", stamp,
                                              policy("Preferred", "Fixed"), minsize(150))),
                         (0, 3, hspace(186)),
                         (0, 4, check("m_checkBoxReassessmentStop", "Stop")),
                         (0, 5, datetime_edit("m_dateTimeEditReassessmentStop", stamp,
                                              policy("Preferred", "Fixed"), minsize(150))),
                         (0, 6, hspace(239)),
                         (0, 7, button("m_pushButtonReassessmentUpdateData",
                                       "Save and Update Data")),
                         (0, 8, button("m_pushButtonReassessmentOK", "OK")),
                     ]))
    return page("m_graph", "Graph", G("gridLayout_39", [
        (0, 0, text_row),
        (1, 0, W("QCustomPlot", "m_widgetGraph", policy("Preferred", "Expanding"))),
        (2, 0, statistics),
        (3, 0, reassessment),
    ]))


def data_page():
    table = W("QTableWidget", "m_tableWidgetTable",
              P("editTriggers", _leaf("set", "QAbstractItemView::NoEditTriggers")),
              flag("alternatingRowColors"),
              enum("selectionBehavior", "QAbstractItemView::SelectRows"),
              attrs=[attribute("verticalHeaderVisible", _leaf("bool", "false"))])
    return page("m_table", "Data", G("gridLayout_13", [(0, 0, table)]))


# ---------------------------------------------------------------- Template page

# One key per window: of the three admin buttons only the first keeps "Enter".
TEMPLATE_KEY_OWNER = "m_pushButtonTemplateButtonEnable"


def small_button(name, picture):
    props = [policy("Fixed", "Fixed"), minsize(38, 32), maxsize(32, 32), text(""),
             icon(":/Pictures/" + picture), iconsize(24, 24)]
    if name == TEMPLATE_KEY_OWNER:
        props.append(shortcut("Enter"))
    return W("QPushButton", name, *props)


def template_page():
    cells = []
    for band in range(5):
        for column in range(6):
            number = band * 6 + column + 1
            cells.append((band * 3, column, W(
                "QPushButton", "m_pushButtonTemplate_%d" % number, policy("Fixed", "Fixed"),
                minsize(132, 132), maxsize(132, 132), text(""), iconsize(128, 128),
                flag("checkable"))))
            cells.append((band * 3 + 1, column, label("m_labelTemplateButton_%d" % number,
                                                      "...", align(CENTRED))))
        if band < 4:
            for column in range(6 if band < 2 else 1):
                cells.append((band * 3 + 2, column, vspace(117, 13)))
    return page("m_tabTemplate", "Template", G(None, [
        (0, 0, hspace(495)),
        (0, 1, label("m_labelTemplateButtonInfo", "...", font("Calibri", 18, True),
                     style("color: rgb(200, 0, 0);"), align(CENTRED))),
        (0, 2, small_button("m_pushButtonTemplateButtonEnable", "enable.png")),
        (0, 3, small_button("m_pushButtonTemplateButtonDisable", "cancel.png")),
        (0, 4, small_button("m_pushButtonTemplateButtonEdit", "edit.png")),
        (0, 5, hspace(496)),
        (0, 6, check("m_checkBoxTemplateButtonAdmin", "Admin")),
        (2, 0, 1, 7, G(None, cells)),
    ]))


# ---------------------------------------------------------------- User / Admin page

PASSWORD_TIP = ("Password should have at least 6 characters, including minimum 1 digit and 1 "
                "capital letter.")


def password_edit(name):
    # Typed passwords are never shown, not even while they are edited.
    return line_edit(name, num("maxLength", 32), enum("echoMode", "QLineEdit::Password"),
                     tip(PASSWORD_TIP))


def radio(name, value, *props):
    return W("QRadioButton", name, text(value), flag("autoExclusive", False), *props)


def user_page():
    names = G(None, [
        (0, 0, 1, 2, W("QListWidget", "m_listWidgetUserAdminList", policy("Minimum", "Expanding"),
                       maxsize(186))),
        (1, 0, button("m_pushButtonUserAdminNew", "New")),
        (1, 1, button("m_pushButtonUserAdminRemove", "Remove")),
    ])
    fields = G(None, [
        (0, 0, label("label_34", "Username:")),
        (0, 1, 1, 2, line_edit("m_lineEditUserAdminUserName", num("maxLength", 16))),
        (1, 0, label("label_35", "First name:")),
        (1, 1, 1, 2, line_edit("m_lineEditUserAdminFirstName", num("maxLength", 16))),
        (2, 0, label("label_36", "Last name:")),
        (2, 1, 1, 2, line_edit("m_lineEditUserAdminLastName", num("maxLength", 16))),
        (3, 0, label("label_37", "Password")),
        (3, 1, 1, 2, password_edit("m_lineEditUserAdminPassword")),
        (4, 0, label("label_38", "Re-enter passworrd:")),
        (4, 1, 1, 2, password_edit("m_lineEditUserAdminPassword2")),
        (5, 0, label("label_39", "Employee ID:(1-99)")),
        (5, 1, W("QComboBox", "m_comboBoxUserAdminEmployeeNb")),
        (6, 0, label("m_labelUserAdminPassExp", "Account expires:")),
        (6, 1, 1, 2, datetime_edit("m_dateTimeEditUserAdminPassExp", "hh:mm dd/MM/yyyy")),
        (7, 0, label("label_45", "Pass. expires (days):")),
        (7, 1, W("QSpinBox", "m_spinBoxUserAdminPassDuration", num("minimum", 0),
                 num("maximum", 365))),
        (8, 0, label("label_40", "Access level:")),
        (8, 1, 1, 2, check("m_checkBoxUserAdminAccessAdmin", "Administrator")),
        (9, 1, 1, 2, check("m_checkBoxUserAdminAccessViewer", "Viewer")),
        (10, 1, 1, 2, check("m_checkBoxUserAdminAccessDownload", "Download")),
        (11, 1, 1, 2, check("m_checkBoxUserAdminAccessConfigure", "Configure")),
        (12, 0, label("label_44", "Active ?")),
        (12, 1, radio("m_radioButtonUserAdminActiveYes", "Yes")),
        (12, 2, radio("m_radioButtonUserAdminActiveNo", "No")),
    ])
    unlock = G(None, [
        (0, 0, label("m_labelUAUnlock",
                     "After the password expires, the account can be unblocked by:",
                     policy("Expanding", "Preferred"))),
        (0, 1, radio("m_radioButtonUserAdminUnlockUser", "User")),
        (1, 1, radio("m_radioButtonUserAdminUnlockAdmin", "Administrator")),
    ])
    users = W("QGroupBox", "groupBox_5", title("Users"),
              layout=G(None, [(0, 0, names), (0, 1, fields), (1, 0, 1, 2, unlock)]))
    general = W("QGroupBox", "groupBox_6", title("General"), policy("Preferred", "Expanding"),
                layout=G(None, [
                    (0, 0, 1, 2, H(None, [
                        label("label_46", "Time out before logout (min)",
                              policy("Expanding", "Preferred")),
                        line_edit("m_lineEditUserAdminTimeOut", policy("Fixed", "Fixed"),
                                  maxsize(64), num("maxLength", 4)),
                    ])),
                    (1, 0, label("label_47", "Add message in audit trail")),
                    (2, 0, 1, 2, W("QPlainTextEdit", "m_plainTextEditUserAdminMessage")),
                    (3, 1, button("m_pushButtonUserAdminAddAuditMessage", "Add")),
                ]))
    audit = W("QGroupBox", "groupBox_7", title("Audit Trail"), policy("Expanding", "Expanding"),
              layout=G(None, [
                  (0, 0, H(None, [
                      label("label_48", "Date:", policy("Expanding", "Preferred")),
                      date_edit("m_dateEditUserAdminDate", "dd/MM/yyyy"),
                  ])),
                  (1, 0, W("QPlainTextEdit", "m_plainTextEditUserAdminAudit", flag("readOnly"),
                           flag("centerOnScroll"))),
              ]))
    return page("m_tabUserAdmin", "User / Admin", G(None, [
        (0, 0, users), (1, 0, general), (0, 1, 2, 1, audit)]))


# ---------------------------------------------------------------- Production page


def limit_edit(name):
    return line_edit(name, policy("Preferred", "Fixed"), maxsize(50))


def production_page():
    options = G(None, [
        (0, 0, label("label_17", "Device Type:", minsize(160))),
        (0, 1, W("QComboBox", "m_comboBoxProdDeviceType")),
        (1, 0, check("m_checkBoxProdSerialNumber", "Serial Number")),
        (1, 1, line_edit("m_lineEditProdSerial", policy("Minimum", "Fixed"), text(""),
                         align(CENTRED))),
        (1, 2, button("m_pushButtonProdGenerateSerial", "Generate")),
        (2, 0, check("m_checkBoxProdBarcodeReader", "Barcode Reader Enable")),
        (2, 1, line_edit("m_lineEditProdBarcodeSerial")),
        (3, 0, 1, 2, check("m_checkBoxProdStopLogger", "Stop Logger")),
        (5, 0, check("m_checkBoxProdSaveVxl", "Save VXL")),
        (6, 0, check("m_checkBoxProdSaveTxt", "Save TXT")),
        (7, 0, check("m_checkBoxProdSaveCsv", "Save CSV")),
        (8, 0, check("m_checkBoxProdSavePdf", "Save PDF")),
        (9, 0, 1, 2, check("m_checkBoxProdSaveLoggerPdf", "Save Logger's PDF")),
        (10, 0, check("m_checkBoxProdSaveJpg", "Save JPG")),
        (11, 0, check("m_checkBoxProdCheckVersion", "Check Firm. Version")),
        (11, 1, H(None, [line_edit("m_lineEditProdVersion", maxsize(50), align(CENTRED)),
                         button("m_pushButtonProdGetVersion", "Get")])),
        (11, 2, label("m_labelDebugNameID1", "...", align(CENTRED))),
        (12, 0, check("m_checkBoxProdReadSensor", "Read Sensor (Min/Max, T/H)")),
        (12, 1, H(None, [limit_edit("m_lineEditProdTempMin"),
                         limit_edit("m_lineEditProdTempMax")])),
        (12, 2, H(None, [limit_edit("m_lineEditProdHumMin"),
                         limit_edit("m_lineEditProdHumMax")])),
        (13, 0, check("m_checkBoxProdCheckTime", "Check Date and Time <60s")),
        (13, 1, 1, 2, line_edit("m_lineEditProdCheckTime")),
        (14, 0, check("m_checkBoxProdTurnOffLogger", "Turn Off the Logger")),
        (15, 0, check("m_checkBoxProdCleanCalibration", "Clean Calibration")),
        (16, 0, check("m_checkBoxProdGetCalibration", "Get Calibration from Server")),
        (17, 0, check("m_checkBoxProdStatementOfAccuracy", "Statement of Accuracy")),
        (18, 0, check("m_checkBoxProdRenameVxl", "Rename VXL")),
        (18, 1, check("m_checkBoxProdCreateStatementOfAccuracy", "Create")),
        (19, 0, check("m_checkBoxProdDoubleCheck", "Double Check")),
        (19, 1, check("m_checkBoxProdCheckHistory", "Check History")),
    ])
    files = G(None, [
        (0, 0, check("m_checkBoxProdConfigure", "Configure the Logger", minsize(160))),
        (0, 1, line_edit("m_lineEditProdTemplate")),
        (0, 2, button("m_pushButtonProdTemplatePath", "...")),
        (1, 0, check("m_checkBoxProdUpgradeFirmware", "Upgrade Firmware", minsize(160))),
        (1, 1, line_edit("m_lineEditProdFirmwareFile")),
        (1, 2, button("m_pushButtonFirmwareFilePath", "...")),
        (2, 0, 1, 3, label("m_labelProdInfo", "...", policy("Expanding", "Preferred"),
                           font("Calibri", 18, True), style("color: rgb(200, 0, 0);"),
                           align(CENTRED))),
    ])
    batch = W("QGroupBox", "groupBox_3", title("Batch Production"),
              policy("Expanding", "Preferred"), layout=G(None, [
                  (0, 0, check("m_checkBoxProdStressTestEnable", "Enable")),
                  (1, 0, 1, 2, H(None, [
                      label("label_7", "Production Path", policy("Preferred", "Preferred"),
                            minsize(160)),
                      line_edit("m_lineEditProdPath"),
                      button("m_pushButtonProdPath", "..."),
                  ])),
                  (2, 0, options),
                  (2, 1, hspace()),
                  (3, 0, 1, 2, files),
              ]))
    return page("m_tabProduction", "Production", G(None, [
        (0, 0, batch),
        (0, 1, W("QCustomPlot", "m_widgetGraphProd", policy("Expanding", "Expanding"))),
        (1, 0, vspace(20, 285)),
    ]))


# ---------------------------------------------------------------- Calibration page

MONTH_FIRST = "MM/dd/yyyy"


def active_tab():
    buttons = G(None, [
        (0, 0, 1, 2, button("m_pushButtonCalOpen", "Open")),
        (0, 2, 1, 2, button("m_pushButtonCalSave", "Save")),
        (0, 4, 1, 2, button("m_pushButtonCalClose", "Close")),
        (1, 0, button("m_pushButtonCalMatch", "Get", maxsize(56))),
        (1, 1, 1, 2, button("m_pushButtonCalSet", "Set", maxsize(56), flag("checkable"))),
        (1, 3, 1, 2, button("m_pushButtonCalClear", "Clr", maxsize(56))),
        (1, 5, W("QPushButton", "m_pushButtonCalGetSetConf", policy("Expanding", "Fixed"),
                 tip("Get, Set & Configure"), text(""), icon(":/Pictures/process.png"))),
    ])
    date_label = [policy("Expanding", "Preferred"), minsize(104)]
    details = G(None, [
        (0, 0, 1, 4, label("m_labelCalFileName", "", font(points=12))),
        (1, 0, label("label_6", "ID:")),
        (1, 1, 1, 3, line_edit("m_lineEditCalId")),
        (2, 0, 1, 3, label("label_15", "Calibration Date:", *date_label)),
        (2, 3, date_edit("m_dateEditCalDate", MONTH_FIRST, align(CENTRED),
                         flag("calendarPopup"))),
        (3, 0, 1, 3, label("label_16", "Calibration Due:", *date_label)),
        (3, 3, date_edit("m_dateEditCalDue", MONTH_FIRST, align(CENTRED),
                         flag("calendarPopup"))),
        (4, 0, 1, 2, label("label_14", "# Points:", policy("Expanding", "Preferred"))),
        (4, 2, W("QSpinBox", "m_spinBoxCalNbPoints", num("minimum", 0), num("maximum", 8))),
        (4, 3, button("m_pushButtonCalculate", "Calculate")),
        (5, 0, 1, 3, W("QRadioButton", "m_radioButtonCalTemp", text("Temperature"),
                       flag("checked"))),
        (5, 3, W("QRadioButton", "m_radioButtonCalHum", text("Humidity"))),
    ])
    points = W("QGroupBox", "groupBox", title("Calibration Points (°C)"),
               policy("Fixed", "Preferred"), maxsize(261), layout=G(None, [
                   (0, 0, buttons),
                   (1, 0, details),
                   (2, 0, W("QTableWidget", "m_tableWidgetCal",
                            enum("selectionMode", "QAbstractItemView::SingleSelection"),
                            enum("selectionBehavior", "QAbstractItemView::SelectRows"))),
               ]))
    information = W("QGroupBox", "groupBox_2", title("Calibration Information"),
                    policy("Fixed", "Preferred"), maxsize(261, 210), layout=G(None, [
                        (0, 0, W("QListWidget", "m_listWidgetCalInfo", font("Courier New"))),
                    ]))
    return page("m_tabActive", "Active Adj.", G(None, [(0, 0, points), (1, 0, information)]))


def path_row(row, label_name, caption, edit_name, button_name):
    return [
        (row, 0, label(label_name, caption, minsize(60))),
        (row, 1, line_edit(edit_name, policy("Preferred", "Fixed"))),
        (row, 2, button(button_name, "...")),
    ]


def report_tab():
    files = G(None, path_row(0, "label_18", "Vxw Path:", "m_lineEditCalReportLoggerPath",
                             "m_pushButtonCalReportLoggerPath")
              + path_row(1, "label_20", "T.Ref.File:", "m_lineEditCalReportRefFile",
                         "m_pushButtonCalReportRefFile")
              + path_row(2, "label_26", "H.Ref.File:", "m_lineEditCalReportRefFileHum",
                         "m_pushButtonCalReportRefFileHum")
              + path_row(3, "label_27", "Pdf Path:", "m_lineEditCalReportPdfPath",
                         "m_pushButtonCalReportPdfPath"))
    date_label = [policy("Preferred", "Preferred", 90), maxsize(100)]
    value_label = [minsize(100), maxsize(100)]
    wide = policy("Expanding", "Fixed")
    narrow = policy("Preferred", "Fixed")
    values = G(None, [
        (0, 0, label("label_21", "Calibration Date:", *date_label)),
        (0, 1, 1, 2, date_edit("m_dateEditCalRepDate", MONTH_FIRST, align(CENTRED),
                               flag("calendarPopup"))),
        (1, 0, label("label_22", "Calibration Due:", *date_label)),
        (1, 1, 1, 2, date_edit("m_dateEditCalRepDue", MONTH_FIRST, align(CENTRED),
                               flag("calendarPopup"))),
        (2, 0, label("label_23", "Stability +/-(°C):", *value_label)),
        (2, 1, line_edit("m_lineEditCalReportStability", wide)),
        (2, 2, line_edit("m_lineEditCalReportStabilityHum", wide)),
        (3, 0, label("label_24", "#Points:", *value_label)),
        (3, 1, line_edit("m_lineEditCalReportNbPoints", wide)),
        (3, 2, line_edit("m_lineEditCalReportNbPointsHum", wide)),
        (4, 0, label("label_25", "Accuracy +/-(°C)", *value_label)),
        (4, 1, line_edit("m_lineEditCalReportAccuracy", narrow)),
        (4, 2, line_edit("m_lineEditCalReportAccuracyHum", narrow)),
    ])
    actions = H(None, [
        button("m_pushButtonCalRepDefault", "Def."),
        button("m_pushButtonCalRepCalculate", "Calc"),
        button("m_pushButtonCalRepAdj", "Adj", flag("checkable")),
        button("m_pushButtonCalRepPdf", "PDF"),
        button("m_pushButtonCalRepAuto", "Auto"),
    ])
    settings = W("QGroupBox", "m_groupBoxCalRep", title("Settings"), policy("Fixed", "Preferred"),
                 maxsize(280), layout=G(None, [
                     (0, 0, files), (1, 0, values), (2, 0, actions),
                     (3, 0, W("QTableWidget", "m_tableWidgetCalRepLoggerList")),
                     (4, 0, W("QTableWidget", "m_tableWidgetCalRepLoggerListHum")),
                 ]))
    switches = G(None, [
        (0, 0, check("m_checkBoxCalReportEnable", "Enable")),
        (0, 1, check("m_checkBoxCalReportAutoSync", "AutoSync")),
        (0, 2, check("m_checkBoxCalReportFirstCal", "1st Cal.")),
    ])
    return page("m_tabReport", "PDF Report", G(None, [(0, 0, switches), (1, 0, settings)]))


def merge_tab():
    files = G(None, path_row(0, "label_19", "Temp. Path:", "m_lineEditCalMergePathTemp",
                             "m_pushButtonCalMergePathTemp")
              + path_row(1, "label_28", "Hum. Path:", "m_lineEditCalMergePathHum",
                         "m_pushButtonCalMergePathHum")
              + path_row(2, "label_29", "Final Path:", "m_lineEditCalMergePathFinal",
                         "m_pushButtonCalMergePathFinal"))
    return page("m_tabMerge", "Merge", G(None, [
        (0, 0, files),
        (1, 0, button("m_pushButtonCalMerge", "Merge")),
        (2, 0, W("QTableWidget", "m_tableWidgetCalMergeList")),
    ]))


def offset_spin(name):
    return W("QDoubleSpinBox", name, num("decimals", 2), dbl("minimum", -100.0),
             dbl("singleStep", 0.01))


def offset_tab():
    offsets = G(None, [
        (1, 0, check("m_checkBoxCalOffsetTempEnable", "Temperature")),
        (1, 1, offset_spin("m_spinBoxCalOffsetTemp")),
        (2, 0, check("m_checkBoxCalOffsetHumEnable", "Humidity")),
        (2, 1, offset_spin("m_spinBoxCalOffsetHum")),
    ])
    group = W("QGroupBox", "groupBox_4", title("Offset"), layout=G(None, [
        (0, 0, offsets),
        (0, 2, hspace(77)),
        (1, 0, W("QPushButton", "m_pushButtonCalOffsetConf", policy("Expanding", "Fixed"),
                 tip("Configure"), text(""), icon(":/Pictures/arrow_cycle.png"))),
    ]))
    return page("m_tabOffset", "Offset", G(None, [(0, 0, group), (1, 0, vspace(20, 723))]))


def calibration_page():
    tabs = W("QTabWidget", "m_tabWidgetCalibration", policy("Preferred", "Expanding"),
             num("currentIndex", 0),
             children=[active_tab(), report_tab(), merge_tab(), offset_tab()])
    return page("m_tabCalibration", "Calibration", G(None, [
        (0, 0, tabs),
        (0, 1, W("QCustomPlot", "m_widgetGraphCal", policy("Expanding", "Expanding"))),
    ]))


# ---------------------------------------------------------------- Debug page


def debug_page():
    batch = G(None, [
        (1, 0, label("label_30", "Name:")),
        (1, 1, line_edit("m_lineEditDebugStatementBatchName")),
        (2, 0, label("label_31", "Date:")),
        (2, 1, date_edit("m_dateEditDebugStatementBatchDate", MONTH_FIRST)),
        (3, 0, label("label_32", "Serial:")),
        (3, 1, line_edit("m_lineEditDebugStatementBatchSerial")),
        (4, 0, label("label_33", "#")),
        (4, 1, line_edit("m_lineEditDebugStatementBatchNumber")),
        (5, 0, 1, 2, button("m_pushButtonDebugGetFromConfig", "Get from Config.")),
        (6, 0, 1, 2, button("m_pushButtonDebugCreateStatementBatch", "Statement Batch")),
        (7, 0, 1, 2, button("m_pushButtonDebugCreateStatementFromVxl", "Statement from VXL")),
        (8, 0, 1, 2, button("m_pushButtonDebugCreateStatementForLot", "Statement for Lot")),
        (9, 0, 1, 2, button("m_pushButtonDebugCreateQualityReport", "Quality Report")),
        (10, 0, 1, 2, button("m_pushButtonDebugCreateHeatReport", "Heat Report")),
        (11, 0, 1, 2, button("m_pushButtonDebugCheckCSV", "Check CSV")),
    ])
    return page("m_tabDebug", "Debug", G(None, [
        (0, 0, 9, 1, W("QListWidget", "m_listWidgetDebugInfo")),
        (0, 1, button("m_pushButtonDebugSyncTime", "SyncTime")),
        (1, 1, button("m_pushButtonDebugShow", "Show")),
        (2, 1, button("m_pushButtonDebugCreatePDF", "Create PDF")),
        (3, 1, button("m_pushButtonDebugSavePDF", "Save PDF")),
        (4, 1, button("m_pushButtonDebugCHeckUpgrade", "Check Upgrade")),
        (5, 1, 1, 2, button("m_pushButtonDebugCreateStatement", "Create Statement")),
        (6, 1, button("m_pushButtonDebugSaveAllFiles", "Save All Files")),
        (7, 1, 1, 2, batch),
        (8, 2, vspace(20, 607)),
    ]))


# ---------------------------------------------------------------- frame


def menu(name, caption, entries, children=()):
    return W("QMenu", name, title(caption), children=children, addactions=entries)


def frame_widgets():
    tabs = W("QTabWidget", "m_tabWidget", font(bold=False),
             enum("tabShape", "QTabWidget::Rounded"), num("currentIndex", 7), children=[
                 home_page(), configure_page(), graph_page(), data_page(), template_page(),
                 user_page(), production_page(), calibration_page(), debug_page()])
    central = W("QWidget", "centralWidget", layout=G("gridLayout_22", [(0, 0, tabs)]))
    new_menu = menu("menuNew", "New", MENU_NEW)
    menu_bar = W("QMenuBar", "menuBar",
                 P("geometry", _pair("rect", ("x", "y", "width", "height"), (0, 0, 1526, 22))),
                 children=[menu("menuFile", "File", MENU_FILE, [new_menu]),
                           menu("menuEdit", "Edit", MENU_EDIT),
                           menu("menuLogger", "Logger", MENU_LOGGER),
                           menu("menuHelp", "Help", MENU_HELP)],
                 addactions=["menuFile", "menuLogger", "menuHelp", "menuEdit"])
    tool_bar = W("QToolBar", "m_mainToolBar", flag("movable", False),
                 P("allowedAreas", _leaf("set", "Qt::LeftToolBarArea")), iconsize(48, 48),
                 flag("floatable", False),
                 attrs=[attribute("toolBarArea", _leaf("enum", "LeftToolBarArea")),
                        attribute("toolBarBreak", _leaf("bool", "false"))],
                 addactions=TOOL_BAR)
    tree = W("QTreeWidget", "m_treeWidgetLogger",
             enum("selectionMode", "QAbstractItemView::ExtendedSelection"),
             attrs=[attribute("headerVisible", _leaf("bool", "false"))])
    dock = W("QDockWidget", "m_dockWidgetFile", policy("Expanding", "Preferred"),
             minsize(290, 125), flag("autoFillBackground"),
             P("features", _leaf("set", "QDockWidget::NoDockWidgetFeatures")),
             P("windowTitle", _string("Data Loggers / Files")),
             attrs=[attribute("dockWidgetArea", _leaf("number", 1))],
             children=[W("QWidget", "dockWidgetContents",
                         layout=G("gridLayout_5", [(0, 1, tree)]))])
    return [central, menu_bar, tool_bar, W("QStatusBar", "statusBar"), dock]


TREE_COLUMNS = [("Type", True), ("Name", False), ("Serial", False)]

FOCUS_CHAIN = """
m_listWidgetUserAdminList m_lineEditUserAdminUserName m_lineEditUserAdminFirstName
m_lineEditUserAdminLastName m_lineEditUserAdminPassword m_lineEditUserAdminPassword2
m_comboBoxUserAdminEmployeeNb m_dateTimeEditUserAdminPassExp m_spinBoxUserAdminPassDuration
m_checkBoxUserAdminAccessAdmin m_checkBoxUserAdminAccessViewer m_checkBoxUserAdminAccessDownload
m_checkBoxUserAdminAccessConfigure m_radioButtonUserAdminActiveYes
m_radioButtonUserAdminActiveNo m_radioButtonUserAdminUnlockUser
m_radioButtonUserAdminUnlockAdmin m_pushButtonUserAdminNew m_pushButtonUserAdminRemove
m_lineEditUserAdminTimeOut m_plainTextEditUserAdminMessage m_pushButtonUserAdminAddAuditMessage
m_dateEditUserAdminDate m_plainTextEditUserAdminAudit m_timeEditConfAlarmDelayIntTempLL
m_timeEditConfAlarmTotalIntTempHH m_timeEditConfAlarmTotalIntTempH
m_timeEditConfAlarmTotalIntTempL m_timeEditConfAlarmTotalIntTempLL m_checkBoxConfAlarm_IH_HH
m_checkBoxConfAlarm_IH_H m_checkBoxConfAlarm_IH_L m_checkBoxConfAlarm_IH_LL
m_spinBoxConfAlarm_IH_HH m_spinBoxConfAlarm_IH_H m_spinBoxConfAlarm_IH_L
m_spinBoxConfAlarm_IH_LL m_horizontalSlider_IH_HH m_horizontalSlider_IH_H
m_horizontalSlider_IH_L m_horizontalSlider_IH_LL m_timeEditConfAlarmDelayHumHH
m_timeEditConfAlarmDelayHumH m_timeEditConfAlarmDelayHumL m_timeEditConfAlarmDelayHumLL
m_timeEditConfAlarmTotalHumHH m_timeEditConfAlarmTotalHumH m_timeEditConfAlarmTotalHumL
m_timeEditConfAlarmTotalHumLL m_checkBoxConfAlarm_ET_HH m_checkBoxConfAlarm_ET_H
m_checkBoxConfAlarm_ET_L m_checkBoxConfAlarm_ET_LL m_spinBoxConfAlarm_ET_HH
m_spinBoxConfAlarm_ET_H m_spinBoxConfAlarm_ET_L m_spinBoxConfAlarm_ET_LL
m_horizontalSlider_ET_HH m_horizontalSlider_ET_H m_horizontalSlider_ET_L
m_horizontalSlider_ET_LL m_timeEditConfAlarmDelayExtTempHH m_timeEditConfAlarmDelayExtTempH
m_timeEditConfAlarmDelayExtTempL m_timeEditConfAlarmDelayExtTempLL
m_timeEditConfAlarmTotalExtTempHH m_timeEditConfAlarmTotalExtTempH
m_timeEditConfAlarmTotalExtTempL m_timeEditConfAlarmTotalExtTempLL m_dateTimeEditConfInterval
m_checkBoxConfStartTime m_dateTimeEditConfStartTime m_checkBoxConfStartDelay
m_dateTimeEditConfStartDelay m_checkBoxConfStartTemp m_comboBoxConfStartTemp
m_spinBoxConfStartTemp m_dateTimeEditConfStartTempDelay m_dateTimeEditConfStopTime
m_checkBoxConfStopTime m_dateTimeEditConfStopDelay m_checkBoxConfStopDelay m_pushButtonCalClose
m_lineEditCalId m_pushButtonCalMatch m_dateEditCalDate m_checkBoxProdStopLogger
m_checkBoxProdSaveVxl m_checkBoxProdSaveTxt m_checkBoxProdSaveCsv m_checkBoxProdSavePdf
m_checkBoxProdSaveLoggerPdf m_checkBoxProdSaveJpg m_checkBoxProdConfigure m_lineEditProdTemplate
m_pushButtonProdTemplatePath m_checkBoxProdUpgradeFirmware m_lineEditProdFirmwareFile
m_pushButtonFirmwareFilePath m_dateEditCalDue m_lineEditProdPath m_pushButtonDebugSavePDF
m_listWidgetDebugInfo m_pushButtonProdPath m_pushButtonDebugShow m_listWidgetCalInfo
m_spinBoxCalNbPoints m_pushButtonCalculate m_tableWidgetCal m_checkBoxProdStressTestEnable
m_checkBoxProdSerialNumber m_pushButtonCalOpen m_tableWidgetTable m_pushButtonDebugCHeckUpgrade
m_pushButtonDebugSyncTime m_pushButtonCalSet m_pushButtonCalSave m_pushButtonCalClear
m_pushButtonDebugCreatePDF m_checkBoxConfTurnOff m_checkBoxConfStopButtonEnable
m_checkBoxConfManualRestartEnable m_pushButtonConfMax m_checkBoxConfLedOnDemand
m_pushButtonConfLcdMenu m_pushButtonConfMaxUnder m_pushButtonConfigureLogger
m_checkBoxConfStatementOfAccuracy m_checkBoxConfManualResetAlarms m_comboBoxCalDateUpdate
m_dateEditConfCalDate m_lineEditConfPassword m_pushButtonConfPassword m_pushButtonCalDateUpdate
m_dateEditConfCalDue m_pushButtonReassessmentUpdateData m_dateTimeEditReassessmentStop
m_dateTimeEditReassessmentStart m_checkBoxReassessmentStop m_checkBoxReassessmentStart
m_pushButtonReassessmentOK m_pushButtonTemplate_7 m_pushButtonTemplate_20
m_pushButtonTemplate_16 m_pushButtonTemplate_30 m_pushButtonTemplate_12 m_pushButtonTemplate_14
m_pushButtonTemplate_13 m_pushButtonTemplate_26 m_pushButtonTemplate_28 m_pushButtonTemplate_27
m_pushButtonTemplate_10 m_pushButtonTemplate_2 m_pushButtonTemplate_23 m_pushButtonTemplate_29
m_pushButtonTemplate_8 m_pushButtonTemplate_11 m_pushButtonTemplate_15 m_pushButtonTemplate_18
m_pushButtonTemplate_17 m_pushButtonTemplate_1 m_pushButtonTemplate_6 m_pushButtonTemplate_22
m_pushButtonTemplate_4 m_pushButtonTemplate_19 m_pushButtonTemplate_3 m_pushButtonTemplate_5
m_pushButtonTemplate_24 m_pushButtonTemplate_21 m_pushButtonTemplate_25 m_pushButtonTemplate_9
m_checkBoxTemplateButtonAdmin m_pushButtonTemplateButtonDisable m_pushButtonTemplateButtonEnable
m_pushButtonTemplateButtonEdit m_checkBoxProdReadSensor m_checkBoxProdCheckVersion
m_checkBoxProdCheckTime m_checkBoxProdTurnOffLogger m_checkBoxProdCleanCalibration
m_checkBoxProdBarcodeReader m_lineEditProdTempMin m_lineEditProdTempMax
m_pushButtonProdGenerateSerial m_lineEditProdSerial m_comboBoxProdDeviceType
m_lineEditProdBarcodeSerial m_checkBoxProdCreateStatementOfAccuracy m_checkBoxProdGetCalibration
m_checkBoxProdCheckHistory m_lineEditProdCheckTime m_lineEditProdHumMin m_lineEditProdHumMax
m_checkBoxProdDoubleCheck m_lineEditProdVersion m_pushButtonProdGetVersion
m_tabWidgetCalibration m_pushButtonCalGetSetConf m_radioButtonCalHum m_radioButtonCalTemp
m_lineEditCalReportLoggerPath m_pushButtonCalReportLoggerPath m_lineEditCalReportRefFile
m_pushButtonCalReportRefFile m_lineEditCalReportRefFileHum m_pushButtonCalReportRefFileHum
m_lineEditCalReportPdfPath m_pushButtonCalReportPdfPath m_dateEditCalRepDate m_dateEditCalRepDue
m_lineEditCalReportStability m_lineEditCalReportStabilityHum m_lineEditCalReportNbPoints
m_lineEditCalReportNbPointsHum m_lineEditCalReportAccuracy m_lineEditCalReportAccuracyHum
m_pushButtonCalRepDefault m_pushButtonCalRepCalculate m_pushButtonCalRepAdj
m_pushButtonCalRepPdf m_pushButtonCalRepAuto m_tableWidgetCalRepLoggerList
m_tableWidgetCalRepLoggerListHum m_checkBoxCalReportAutoSync m_checkBoxCalReportEnable
m_checkBoxCalReportFirstCal m_pushButtonCalMergePathHum m_lineEditCalMergePathHum
m_lineEditCalMergePathTemp m_pushButtonCalMergePathTemp m_lineEditCalMergePathFinal
m_pushButtonCalMergePathFinal m_pushButtonCalMerge m_tableWidgetCalMergeList
m_spinBoxCalOffsetTemp m_spinBoxCalOffsetHum m_checkBoxCalOffsetTempEnable
m_checkBoxCalOffsetHumEnable m_pushButtonCalOffsetConf m_pushButtonDebugCreateStatement
m_pushButtonDebugCreateQualityReport m_pushButtonDebugGetFromConfig
m_dateEditDebugStatementBatchDate m_lineEditDebugStatementBatchNumber
m_lineEditDebugStatementBatchSerial m_lineEditDebugStatementBatchName
m_pushButtonDebugCreateStatementBatch m_pushButtonDebugCheckCSV
m_pushButtonDebugCreateStatementFromVxl m_pushButtonDebugCreateStatementForLot
m_horizontalSlider_IT_HH m_horizontalSlider_IT_H m_treeWidgetLogger m_tabWidget
m_lineEditConfDeviceName m_lineEditConfDeviceSerial m_lineEditConfDeviceDescription
m_lineEditConfFirmwareVersion m_lineEditConfMaxTrip m_checkBoxConfAlarm_IT_HH
m_checkBoxConfAlarm_IT_H m_checkBoxConfAlarm_IT_L m_checkBoxConfAlarm_IT_LL
m_spinBoxConfAlarm_IT_HH m_spinBoxConfAlarm_IT_H m_lineEditConfCurrentTrip m_tabWidgetAlarm
m_spinBoxConfAlarm_IT_L m_spinBoxConfAlarm_IT_LL m_horizontalSlider_IT_L
m_horizontalSlider_IT_LL m_timeEditConfAlarmDelayIntTempHH m_timeEditConfAlarmDelayIntTempH
m_timeEditConfAlarmDelayIntTempL
"""


# ---------------------------------------------------------------- writing


class Names:
    """Gives unnamed layouts and spacers the form editor's numbered names."""

    def __init__(self, taken):
        self.taken = set(taken)

    def next(self, base):
        number = 1
        while True:
            name = base if number == 1 else "%s_%d" % (base, number)
            number += 1
            if name not in self.taken:
                self.taken.add(name)
                return name


def explicit_names(node, found):
    if isinstance(node, Widget):
        found.append(node.name)
        if node.layout:
            explicit_names(node.layout, found)
        for child in node.children:
            explicit_names(child, found)
    elif isinstance(node, Layout):
        if node.name:
            found.append(node.name)
        for _, child in node.items:
            explicit_names(child, found)
    return found


def layout_base(layout):
    return "gridLayout" if layout.cls == "QGridLayout" else "horizontalLayout"


def emit_node(node, names):
    if isinstance(node, Widget):
        return emit_widget(node, names)
    if isinstance(node, Layout):
        return emit_layout(node, names)
    base = "horizontalSpacer" if node.orientation == "Qt::Horizontal" else "verticalSpacer"
    element = ET.Element("spacer", name=node.name or names.next(base))
    element.append(enum("orientation", node.orientation))
    element.append(enum("sizeType", "QSizePolicy::Expanding"))
    element.append(P("sizeHint", _pair("size", ("width", "height"),
                                       (node.width, node.height)), stdset="0"))
    return element


def emit_layout(layout, names):
    element = ET.Element("layout", {"class": layout.cls,
                                    "name": layout.name or names.next(layout_base(layout))})
    for cell, child in layout.items:
        item = ET.SubElement(element, "item")
        if cell:
            row, column, rows, columns = cell
            item.set("row", str(row))
            item.set("column", str(column))
            if rows != 1:
                item.set("rowspan", str(rows))
            if columns != 1:
                item.set("colspan", str(columns))
        item.append(emit_node(child, names))
    return element


def emit_widget(widget, names):
    element = ET.Element("widget", {"class": widget.cls, "name": widget.name})
    for prop in widget.props:
        element.append(prop)
    for attr in widget.attrs:
        element.append(attr)
    if widget.name == "m_treeWidgetLogger":
        for caption, fixed in TREE_COLUMNS:
            column = ET.SubElement(element, "column")
            column.append(P("text", _string(caption, notr=fixed)))
    if widget.layout:
        element.append(emit_layout(widget.layout, names))
    for child in widget.children:
        element.append(emit_widget(child, names))
    for entry in widget.addactions:
        ET.SubElement(element, "addaction", name=entry)
    return element


def custom_widget(cls, header, is_global=False):
    element = ET.Element("customwidget")
    ET.SubElement(element, "class").text = cls
    ET.SubElement(element, "extends").text = "QWidget"
    header_element = ET.SubElement(element, "header")
    header_element.text = header
    if is_global:
        header_element.set("location", "global")
    ET.SubElement(element, "container").text = "1" if cls == "QCustomPlot" else "0"
    return element


def build():
    ui = ET.Element("ui", version="4.0")
    ET.SubElement(ui, "class").text = "MainWindow"
    window = ET.SubElement(ui, "widget", {"class": "QMainWindow", "name": "MainWindow"})
    window.append(P("geometry", _pair("rect", ("x", "y", "width", "height"),
                                      (0, 0, 1526, 1040))))
    window.append(P("windowTitle", _string("MainWindow")))
    window.append(style(""))

    widgets = frame_widgets()
    taken = [action[0] for action in ACTIONS]
    for widget in widgets:
        explicit_names(widget, taken)
    duplicates = {name for name in taken if taken.count(name) > 1}
    assert not duplicates, duplicates
    missing = [name for name in FOCUS_CHAIN.split() if name not in taken]
    assert not missing, missing

    names = Names(taken)
    for widget in widgets:
        window.append(emit_widget(widget, names))
    for action in ACTIONS:
        window.append(action_element(*action))

    ET.SubElement(ui, "layoutdefault", spacing="6", margin="11")
    custom = ET.SubElement(ui, "customwidgets")
    custom.append(custom_widget("QWebEngineView", "QtWebEngineWidgets/QWebEngineView", True))
    custom.append(custom_widget("QCustomPlot", "qcustomplot.h"))
    stops = ET.SubElement(ui, "tabstops")
    for name in FOCUS_CHAIN.split():
        ET.SubElement(stops, "tabstop").text = name
    ET.SubElement(ui, "resources")
    ET.SubElement(ui, "connections")
    return ui


def main():
    tree = ET.ElementTree(build())
    ET.indent(tree, space=" ")
    with open(OUTPUT, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="UTF-8"?>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")


if __name__ == "__main__":
    main()
