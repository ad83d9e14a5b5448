#pragma once
// The program's command-line parameters ("-D=file", "/X=1", "name").
#include <QString>
#include <QStringList>

namespace app {

// The parameters 1..n as passed, read on first use.
const QStringList& GetCmdLineParams();
// Replaces the parameters (a host that embeds the program, tests).
void SetCmdLineParams(const QStringList& params);
// Forgets the list (at program end); the next use reads it again.
void FreeCmdLineParams();

// Looks, ignoring case, for name=value with the name, "-" + name or "/" +
// name in front of the "=", then for an item equal to the name, "-" + name
// or "/" + name; -1 when there is none.
int FindCmdLineParam(const QString& name);
// The same lookups in a given list of parameters.
int FindCmdLineParamIn(const QStringList& params, const QString& name);
QString GetCmdLineParamValueIn(const QStringList& params, const QString& name);
bool CmdLineParamExists(const QString& name);
// The text after the first "=" of the item found; empty when there is no
// such item or it has no "=".
QString GetCmdLineParamValue(const QString& name);

}  // namespace app
