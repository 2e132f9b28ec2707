// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TOptions;
}
class SpinEdit;

// The order window: the one setting of the program. Every change of the
// order fills the main window's square again at once.
class TOptions : public QWidget
{
    Q_OBJECT

public:
    explicit TOptions(QWidget *parent = nullptr);
    ~TOptions() override;

    SpinEdit *Ordnung() const;

public slots:
    void OrdnungChange();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormClose();
    void restoreEmptyOrder(); // an emptied order text falls back to 5

    std::unique_ptr<Ui::TOptions> ui;
};

extern TOptions *Options;
