#pragma once
// Start-up of the program on an installation folder.
namespace talmor {
class Applicazione;

// Registers every window class under its name, so Forms can load any of them by name.
void registraFinestre(Applicazione &app);

// The start of the program: the single-instance test ("L'applicazione è già in esecuzione"), then
// the main window, loaded and shown maximised. False when this copy must end at once.
bool avviaProgramma(Applicazione &app);
}  // namespace talmor
