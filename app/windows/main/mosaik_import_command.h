#pragma once
// The main window's command of the import of the data that the tax program
// Fiscora/Mosaik exports for the accounting program Ledgora: the import menu
// makes the item of the registered window, which first makes sure that
// Ledgora's data folder is known.

class QWidget;

namespace app {

// The caption of the menu item and of the import window's registration.
inline const char kImportMosaik[] =
    "Dane eksportowane z programu Fiscora/Mosaik - tworzenie PIT-36, PIT-36L";

// While Ledgora's data folder is not found, asks whether the user wants to
// point to it and opens the folders page of the program options; false
// when the user answers No or cancels the options.
bool EnsureLedgoraDataFolder(QWidget* owner);

}  // namespace app
