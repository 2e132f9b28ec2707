// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutBox;
}
class WindowPlacement;

// The info window: the formula and the frame pattern, all fixed in its layout.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    void setVisible(bool visible) override;

private:
    std::unique_ptr<Ui::TAboutBox> ui;
    WindowPlacement *m_placement;
    bool m_shownBefore = false;
};
