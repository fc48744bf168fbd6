#pragma once

#include <QString>
#include <QStringList>

namespace zorvik::ui {

class BrowserEngine;

// The browser module's file name.
inline constexpr const char* kBrowserModuleFile = "zorvik-browser.so";

// Where the program looks for the browser module, in order: beside the
// running executable, then where the build puts the program.
QStringList BrowserModulePlaces();

struct LoadedBrowserEngine {
    BrowserEngine* engine = nullptr;  // null when no place held a usable module
    QString failure;                  // why not, when engine is null
};

// GUI thread. Loads the first usable module of `places` (full file names)
// and keeps it loaded for the rest of the run; loading it again gives the
// same engine.
LoadedBrowserEngine LoadBrowserEngine(const QStringList& places);

}  // namespace zorvik::ui
