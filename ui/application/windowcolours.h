// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// The main window's green, with white text, for the windows beside it.
void useProgramColours(QWidget *window);
