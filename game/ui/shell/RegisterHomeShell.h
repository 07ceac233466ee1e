#pragma once
// The home shell and its dialogs.
void registerHomeShellTypes();
