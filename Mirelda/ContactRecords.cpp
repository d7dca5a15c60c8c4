// The contact records built into the program.
#include "ContactRecords.h"

namespace {
// Indexed by contract id minus one, so the order is the id: contract id 1 is the first entry and 8
// the last.
const ContactRecord kRecords[] = {
    {_T("BASTRELLE"), _T("Olvain"), _T("12, All\u00e9e des pruniers"), _T("78100"), _T("Courbevoie")},
    {_T("PERVOCHE"), _T("Taurin"), _T("55, Rue des Martyrs"), _T("92500"), _T("Chatou")},
    {_T("MARZELLE"), _T("Solvene"), _T("125, rue des Sorbiers"), _T("91100"), _T("Arpajon")},
    {_T("VOSTRADE"), _T("DORMIEL"), _T("5 rue de la rolette"), _T("77000"), _T("MELUN")},
    {_T("FENDRACK"), _T("ALVO"), _T("7 rue Alieru"), _T("31000"), _T("TOULOUSE")},
    {_T("TRUMOLD"), _T("PIRLOU"), _T("78 rue du Montparnasse"), _T("75015"), _T("PARIS")},
    {_T("CANDRIVE"), _T("ZELMINA"), _T("8 bld orvilan"), _T("92000"), _T("NANTERRE")},
    {_T("BROVENTA"), _T("ORVILAN"), _T("98 Bld Arrito"), _T("76200"), _T("CAEN")},
};

// Returned for every id outside 1 to 8, including 0 and negative ids.
const ContactRecord kDefaultRecord = {_T("CARVELOT"), _T("Lorvan"), _T("134, rue d'oberkampf"), _T("75180"),
                                      _T("Paris")};
}  // namespace

const ContactRecord& ContactRecordFor(int contractId) {
  // The bounds are fixed at 8 rather than taken from the table's size. For example, id 3 gives
  // kRecords[2], the third entry, while 9 or 0 falls through to the default.
  if (contractId >= 1 && contractId <= 8) return kRecords[contractId - 1];
  return kDefaultRecord;
}
