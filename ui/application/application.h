// SPDX-License-Identifier: MIT
#pragma once

// What the program sets up once its QApplication exists and before its
// windows are made: the desktop entry's id, the icon, the fonts the layouts
// name, and the accessible interfaces. The tests set up the same way.
void prepareApplication();
