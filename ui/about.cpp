#include "about.h"
#include "ui_about.h"

#include "programinfo.h"
#include "windowplacement.h"

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TAboutBox>())
    , m_placement(new WindowPlacement(this))
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->ProductName->setText(programTitle());
    ui->Version->setText(programVersion());
    ui->Copyright->setText(programAuthor());
    ui->Comments->setText(programReleaseDate());
    // Labels take the size of their text, as their place in the layout assumes.
    for (QLabel *label : {ui->ProductName, ui->Version, ui->Copyright, ui->Comments})
        label->adjustSize();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::setVisible(bool visible)
{
    // Centred the first time, before it is shown, so that it opens in place;
    // afterwards it opens where the user left it.
    if (visible && !m_shownBefore) {
        m_shownBefore = true;
        m_placement->centre(size(), size());
    }
    QDialog::setVisible(visible);
}
