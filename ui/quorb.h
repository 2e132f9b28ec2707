// SPDX-License-Identifier: MIT
#pragma once

// The main window of the program. The squares come from the core library
// (square/), which knows nothing of Qt: FuellenClick reads the order from the
// order window, lets the core build the array and writes it into the grid.
// The grid, the spin edit, window placement and the error box form the small
// platform layer beside the windows in ui/.

#include <QMainWindow>

#include <cstdint>
#include <memory>

namespace Ui {
class TQuorb;
}
namespace square {
class T2DArray;
}
class QScrollArea;
class TAufbau;
class WindowPlacement;

class TQuorb : public QMainWindow
{
    Q_OBJECT

public:
    explicit TQuorb(QWidget *parent = nullptr);
    ~TQuorb() override;

    // The construction window, made on first use; it follows the order window.
    TAufbau *aufbau();

public slots:
    void FuellenClick();
    void InfoClick();
    void OptionClick();
    void showAufbau();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Init(int &N, std::int64_t &magicConstant, square::T2DArray &M);
    void prepareGrid(int N);
    void showGridWhole();
    void showGridScrolled();
    void fitScrollAreaToWindow();
    void Ausgabe(int N, std::int64_t magicConstant, const square::T2DArray &M);
    void copySquare() const;

    std::unique_ptr<Ui::TQuorb> ui;
    WindowPlacement *m_placement;
    QScrollArea *m_scrollArea = nullptr; // only while the window is too large for the screen
    TAufbau *m_aufbau = nullptr;
};

extern TQuorb *Quorb;
