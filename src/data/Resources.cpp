// Lexiparc — GPL-3.0-or-later.
#include "data/Resources.h"

#include "common/RuntimeError.h"
#include "data/EmbeddedData.h"
#include "data/Records.h"

namespace {
QByteArray octetsRessource(const QString& type, int id)
{
    // The lookup uses only the type; the id appears only in the error message.
    const auto bytes = embeddedFile(type.toLatin1().constData());
    // A missing resource throws error 326 rather than giving empty data.
    if (!bytes)
        throw RuntimeError(326, QStringLiteral("Resource with identifier '%1' (%2) not found").arg(type).arg(id));
    return *bytes;
}
}

QStringList ChargeRessource(const QString& type, int id)
{
    return splitRecords(octetsRessource(type, id));
}

ListeMots ChargeListeMots(const QString& type, int id)
{
    ListeMots l = ListeMots::depuisOctets(octetsRessource(type, id));
    // Released only after depuisOctets returns, so the bytes exist for the whole build.
    releaseEmbeddedFile(type.toLatin1().constData());  // the list holds its own copy
    return l;
}

void ChargeDico(WordData& data)
{
    data.DicoWords = ChargeListeMots(QStringLiteral("DICO"), 100);
}

void ChargeListeAna(WordData& data)
{
    data.AnaWords = ChargeListeMots(QStringLiteral("ANA"), 99);
}

void ChargeLettreSyno(WordData& data, QChar letter)
{
    // The letter's rank from A: "e" and "E" both give 4; anything outside A to Z, accented letters
    // included, throws.
    const int rank = letter.toUpper().unicode() - u'A';
    if (rank < 0 || rank >= 26)
        throw RuntimeError::subscriptOutOfRange();
    // For rank 4 the type is "SYNONYE" and the id 105.
    const QString type = QStringLiteral("SYNONY") + QChar(u'A' + rank);
    data.LignesSyno = ChargeRessource(type, 101 + rank);
    // The records stay in LignesSyno and are also copied into the letter's tables.
    remplitLettreSyno(data, rank, data.LignesSyno);
    releaseEmbeddedFile(type.toLatin1().constData());  // the records are copies
}
