#pragma once
// The merge of a circuit player's best results: the pending entry RisultatoInAttesa is placed among
// the 24 stored entries of RisultatiGara by performance, the weakest of the 25 is dropped, and the
// circuit score PunteggioGrandPrix and the count NumeroRisultatiValidi are computed again over the
// best N entries. It works on one record in memory and touches no file.
namespace talmor {

class Record;

// The merge of one RecordGiocatoreChallenge with N = the circuit's NumeroGareValide:
// - slot 1 the pending entry, slots 2 to 25 the stored entries in their stored order;
// - bubble passes over the pairs (1,2) ... (24,25), exchanging only when the later performance is
//   strictly greater, until a pass makes no exchange (equal performances keep their order, the
//   pending entry first);
// - slots 1 to 24 become RisultatiGara, slot 25 is dropped;
// - score = the sum of the performances of slots 1 to N, count = how many of them are not 0; N
//   below 1 counts nothing and N above 24 counts the 24 slots kept;
// - RisultatoInAttesa 13 blanks.
// The score is written as digits in its five characters: one above 99999 is error 6 (overflow) and
// the record is left unchanged.
void subRiordinaRisultatiGara(Record &giocatore, int numeroGareValide);

}  // namespace talmor
