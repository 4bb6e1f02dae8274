#pragma once

#include <QString>

// The system's own words for the file failures the tests plant, found by causing each one once in
// a scratch folder: the words differ between systems, and between Windows and Wine.

// Reading a file that is not there.
QString reasonFileNotThere();
// Reading or saving a file in a folder that is not there.
QString reasonFolderNotThere();
