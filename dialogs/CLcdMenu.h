#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
struct LoggerRecord;

namespace Ui {
class CLcdMenu;
}

// The LCD menu word of a TakLcdMu logger: nine menu screens and three display options.
class CLcdMenu : public QDialog
{
    Q_OBJECT

public:
    // The boxes show the menu word of record (none without a TakLcdMu record); the dialog keeps
    // no record: whoever opened it finds its record again when it is accepted.
    CLcdMenu(QWidget *opener, const LoggerRecord *record);
    ~CLcdMenu() override;

    void SetMenuWord();
    // The word of the boxes: bit 9 set, bits 10 to 12 clear.
    quint16 GetMenuWord();

    bool updating = false;
    bool humidity = false;
    quint16 menuWord = 0;

private slots:
    void on_m_pushButtonLcdMenu_clicked();
    void on_m_pushButtonLcdOption_clicked();
    void on_m_checkBoxLcdOptionShowAlarm_clicked(bool checked);
    void on_m_checkBoxLcdOptionAlternateTH_clicked(bool checked);
    void on_m_checkBoxLcdOptionHumBig_clicked(bool checked);

private:
    QList<std::pair<QCheckBox *, quint16>> Boxes() const;

    std::unique_ptr<Ui::CLcdMenu> ui;
};
