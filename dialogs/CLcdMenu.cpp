/*
 * Edits a logger's 16-bit LCD menu word through check boxes. The constructor reads the word and a
 * humidity flag from the record image. SetMenuWord writes menuWord into the boxes, and GetMenuWord
 * rebuilds it from them. Boxes is the one table pairing each box with its bit, so reading and
 * writing cover the same bits. Every button and option handler reads the boxes back first, adjusts
 * menuWord, then writes it out again.
 */
#include "dialogs/CLcdMenu.h"

#include "dialogs/DialogTitle.h"
#include "dialogs/WindowFit.h"
#include "loggers/Families.h"
#include "loggers/LoggerRecord.h"
#include "loggers/VxlFile.h"
#include "report/RecordImage.h"
#include "ui_CLcdMenu.h"

namespace {

constexpr quint16 kFixedBit = 0x0200;
constexpr quint16 kAlarmScreen = 0x0008;
constexpr quint16 kShowAlarm = 0x2000;
constexpr quint16 kAlternate = 0x4000;
constexpr quint16 kHumidityBig = 0x8000;
constexpr quint16 kAllScreens = 0x03FF;
constexpr quint16 kKeepForOptionDefault = 0x1DFF;
constexpr quint16 kOptionDefault = 0x2200;

void SetBit(quint16 &word, quint16 bit, bool on)
{
    // Sets or clears only the bits in bit and leaves the rest of word as it was.
    word = on ? quint16(word | bit) : quint16(word & ~bit);
}

} // namespace

// The opener does not become the parent: the dialog is a window of its own.
CLcdMenu::CLcdMenu(QWidget *, const LoggerRecord *record) : QDialog(nullptr), ui(new Ui::CLcdMenu)
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(DialogTitle());
    const LoggerFamily *family = FamilyOf(record);
    // Without a family, a menu word offset or a model, menuWord stays 0 and humidity stays false,
    // so every box starts unchecked and the two humidity options are disabled.
    if (family != nullptr && family->lcdMenuWord >= 0 && record->model != nullptr) {
        const RecordImage image(*record);
        menuWord = image.U16(family->lcdMenuWord);
        // The humidity flag comes from one layout byte of the record and decides whether the two
        // humidity options can be used.
        humidity = (image.U8(Vxl::layoutOffset) & Vxl::layoutHumidity) != 0;
    }
    SetMenuWord();
}

CLcdMenu::~CLcdMenu() = default;

QList<std::pair<QCheckBox *, quint16>> CLcdMenu::Boxes() const
{
    return {{ui->m_checkBoxLcdMenuCurrentValue, 0x0001},
            {ui->m_checkBoxLcdMenuStat, 0x0002},
            {ui->m_checkBoxLcdMenuMkt, 0x0004},
            {ui->m_checkBoxLcdMenuAlarm, kAlarmScreen},
            {ui->m_checkBoxLcdMenuNbRecords, 0x0010},
            {ui->m_checkBoxLcdMenuTime, 0x0020},
            {ui->m_checkBoxLcdMenuBattery, 0x0040},
            {ui->m_checkBoxLcdMenuSerial, 0x0080},
            {ui->m_checkBoxLcdMenuConf, 0x0100},
            {ui->m_checkBoxLcdOptionShowAlarm, kShowAlarm},
            {ui->m_checkBoxLcdOptionAlternateTH, kAlternate},
            {ui->m_checkBoxLcdOptionHumBig, kHumidityBig}};
}

void CLcdMenu::SetMenuWord()
{
    // The option handlers return while this is set, so writing the word into the boxes cannot
    // start another rebuild part way through.
    updating = true;
    ui->m_checkBoxLcdOptionAlternateTH->setEnabled(humidity);
    ui->m_checkBoxLcdOptionHumBig->setEnabled(humidity);
    for (const auto &[box, bit] : Boxes())
        box->setChecked((menuWord & bit) != 0);
    updating = false;
}

quint16 CLcdMenu::GetMenuWord()
{
    // Starting from kFixedBit keeps bit 9 set, and bits 10 to 12, which no box covers, always come
    // out clear.
    quint16 word = kFixedBit;
    for (const auto &[box, bit] : Boxes())
        SetBit(word, bit, box->isChecked());
    menuWord = word;
    return menuWord;
}

void CLcdMenu::on_m_pushButtonLcdMenu_clicked()
{
    GetMenuWord();
    // 0x03FF sets the nine screen bits and the fixed bit, and leaves the three option bits as the
    // user left them.
    menuWord |= kAllScreens;
    SetMenuWord();
}

void CLcdMenu::on_m_pushButtonLcdOption_clicked()
{
    GetMenuWord();
    // The mask keeps the screen bits and clears bits 13 to 15; OR-ing 0x2200 sets the fixed bit
    // and bit 13. This turns ShowAlarm on and AlternateTH and HumBig off, whatever they were.
    menuWord = quint16((menuWord & kKeepForOptionDefault) | kOptionDefault);
    SetMenuWord();
}

// Every option change starts from the boxes as they stand, so menu boxes just clicked are kept.
void CLcdMenu::on_m_checkBoxLcdOptionShowAlarm_clicked(bool checked)
{
    if (updating)
        return;
    GetMenuWord();
    if (!checked)
        menuWord &= quint16(~kAlarmScreen);
    SetMenuWord();
}

void CLcdMenu::on_m_checkBoxLcdOptionAlternateTH_clicked(bool checked)
{
    if (updating)
        return;
    GetMenuWord();
    if (checked)
        menuWord &= quint16(~kHumidityBig);
    SetMenuWord();
}

void CLcdMenu::on_m_checkBoxLcdOptionHumBig_clicked(bool checked)
{
    if (updating)
        return;
    GetMenuWord();
    if (checked)
        menuWord &= quint16(~kAlternate);
    SetMenuWord();
}
