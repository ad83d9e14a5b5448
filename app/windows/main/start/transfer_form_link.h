#pragma once
// The program's link command of the help and start pages: a link
// "PITHTMLProc?cmd=BPW&Nazwa=...&Konto=...&Tytul=..." opens a transfer form
// filled from its parameters in the main window.
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace app {

// The link's argument as Name=Value items separated by "&"; a double quote
// encloses a value holding "&" (two double quotes stand for one inside).
QStringList LinkCommandParameters(const QString& argument);
// The value of a parameter (names in any letter case); none when the link
// does not give it.
std::optional<QString> LinkCommandParameter(const QStringList& parameters, const QString& name);
// The text of the set of one transfer form that a "cmd=BPW" link asks
// for; empty for any other command.
QStringList TransferFormSetText(const QString& argument);
// The link command "PITHTMLProc": a transfer form clicked on a main window
// opens there (after the question to save the open return). True when
// the link was the command's.
bool PITHTMLProc(QWidget* control, const QString& argument);
// Registers "PITHTMLProc" as a link command of the help pages.
void RegisterPITHTMLProc();

}  // namespace app
