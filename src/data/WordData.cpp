// Lexiparc — GPL-3.0-or-later.
#include "data/WordData.h"

#include "common/RuntimeError.h"
#include "common/TextHelpers.h"

void remplitLettreSyno(WordData& data, int letter, const QStringList& records)
{
    // The letter is the tables' index, A at 0.
    if (letter < 0 || letter >= 26)
        throw RuntimeError::subscriptOutOfRange();
    QStringList keys;
    keys.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        // Only the first "§" splits the headword from the rest of the record.
        const qsizetype at = records[i].indexOf(u'§');
        if (at < 0)
            throw RuntimeError(
                13, QStringLiteral("Synonym record %1 of letter %2 has no \"§\"").arg(i + 1).arg(QChar(u'A' + letter)));
        // The position of the "§" is the headword's length, so a headword of exactly 29 characters
        // passes.
        if (at > kLongMaxCleSyno)
            throw RuntimeError(9, QStringLiteral("Synonym headword %1 of letter %2 is longer than %3 characters")
                                      .arg(i + 1)
                                      .arg(QChar(u'A' + letter))
                                      .arg(kLongMaxCleSyno));
        // Keys are gathered in a local list, and no table is touched until every record has
        // passed.
        keys << SubAccents(records[i].left(at));
    }
    // Both tables are assigned together from the same records, so key i always belongs to record
    // i.
    data.TabSyno[size_t(letter)] = records;
    data.TabCleSyno[size_t(letter)] = std::move(keys);
}
