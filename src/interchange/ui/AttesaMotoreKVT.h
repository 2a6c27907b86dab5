#pragma once
// The wait for the KVT engine after the arbiter's OK: under the hourglass, at most a bound.
namespace talmor {

class ProcessoAvviato;

constexpr int kAttesaMotoreKVT = 30000;  // milliseconds

// Waits for the started engine to end, at most `millisecondi`; true when it has ended (also when there
// is no handle to wait for).
bool attendiMotoreKVT(ProcessoAvviato *processo, int millisecondi = kAttesaMotoreKVT);

}  // namespace talmor
