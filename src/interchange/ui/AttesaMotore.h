#pragma once
// The wait for an external pairing engine that a bridge has just started, under the hourglass.
namespace talmor {

class ProcessoAvviato;

// The longest wait for an engine: 30 seconds.
inline constexpr int kAttesaMassimaMotore = 30000;

// Waits under the hourglass for the engine `processo` to end, for at most `millisecondi`; true
// when it has ended. A null handle (the engine could not be started) has nothing to wait for:
// false at once. The windows do not answer while it waits, as with every long operation.
bool attendiMotore(ProcessoAvviato *processo, int millisecondi = kAttesaMassimaMotore);

}  // namespace talmor
