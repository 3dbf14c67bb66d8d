// Lexiparc — GPL-3.0-or-later.
#include "common/TextHelpers.h"

#include <limits>

QString SubAccents(const QString& aller, qsizetype nbLet)
{
    // Clamping to the text's size lets an nbLet past the end fold the whole text, and only the
    // first n characters are copied, so "été" with nbLet 2 gives "ee".
    const qsizetype n = std::min(nbLet, aller.size());
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = aller.at(i);
        // Only these lower-case forms are matched; upper-case accented letters such as "É" fall to
        // the default and pass unchanged.
        switch (c.unicode()) {
        case u'à':
        case u'ä':
        case u'â': out += u'a'; break;
        case u'ç': out += u'c'; break;
        case u'é':
        case u'è':
        case u'ë':
        case u'ê': out += u'e'; break;
        case u'ï':
        case u'î': out += u'i'; break;
        case u'ö':
        case u'ô': out += u'o'; break;
        case u'ù':
        case u'ü':
        case u'û': out += u'u'; break;
        case u'ÿ': out += u'y'; break;
        default: out += c;
        }
    }
    return out;
}

QString plieLigatures(QString texte)
{
    static constexpr struct {
        char16_t ligature;
        const char* lettres;
    } kLigatures[] = {{u'œ', "oe"}, {u'æ', "ae"}, {u'Œ', "OE"}, {u'Æ', "AE"}};
    // The contains() test skips the replace call for a ligature the text lacks; each replacement
    // adds one character, so "cœur" gives "coeur".
    for (const auto& l : kLigatures)
        if (texte.contains(QChar(l.ligature)))
            texte.replace(QChar(l.ligature), QLatin1String(l.lettres));
    return texte;
}

QString plieMot(const QString& texte)
{
    // The compatibility decomposition splits a letter from its accents.
    const QString decompose = texte.normalized(QString::NormalizationForm_KD);
    QString lettres;
    lettres.reserve(decompose.size());
    for (qsizetype i = 0; i < decompose.size(); ++i) {
        const QChar c = decompose.at(i);
        // A character outside the basic plane is two UTF-16 units; the pair is joined into one
        // code point so isMark judges the whole character, and a high surrogate with no low one
        // after it is judged alone.
        const bool paire = c.isHighSurrogate() && i + 1 < decompose.size() && decompose.at(i + 1).isLowSurrogate();
        const char32_t u = paire ? QChar::surrogateToUcs4(c, decompose.at(i + 1)) : c.unicode();
        // Marks left by the decomposition are dropped; everything else is copied unit by unit, so
        // "é" (an e followed by a combining acute) keeps only "e".
        if (!QChar::isMark(u)) {
            lettres += c;
            if (paire)
                lettres += decompose.at(i + 1);
        }
        // Steps past the low surrogate already copied or dropped with its pair.
        i += paire ? 1 : 0;
    }
    // The decomposition leaves œ and æ whole, so they are written out here, after the marks are
    // gone.
    return plieLigatures(lettres);
}

QString majuscules(const QString& texte)
{
    QString r = texte;
    // QChar::toUpper maps one UTF-16 unit to one, which keeps the length; each half of a surrogate
    // pair is left as it is.
    for (QChar& c : r)
        c = c.toUpper();
    return r;
}

QString sChangeCaractere(const QString& texte, const QString& cherche, const QString& remplace)
{
    // trimmed() drops the blanks at both ends, so a text of only spaces, tabs or line breaks
    // returns before any search.
    if (cherche.isEmpty() || texte.trimmed().isEmpty())
        return texte;
    QString out;
    qsizetype from = 0;
    for (;;) {
        // Each search resumes just past the last match, so matches never overlap: "aaa" with
        // cherche "aa" and remplace "b" gives "ba".
        const qsizetype at = texte.indexOf(cherche, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        out += QStringView(texte).mid(from, at - from);
        out += remplace;
        from = at + cherche.size();
    }
    // The tail after the last match, or the whole text when there was none.
    out += QStringView(texte).mid(from);
    return out;
}

QString nombreEnGroupes(qint64 n)
{
    QString s = QString::number(n);
    // A leading minus sign is skipped so no blank lands between it and the first digit.
    const qsizetype premier = s.startsWith(u'-') ? 1 : 0;
    // Inserting from the right keeps the earlier positions valid: "406146" has size 6, a blank
    // goes in at 3, then i is 0 and the loop stops; "-1234" gets its blank at 2, giving "-1 234".
    for (qsizetype i = s.size() - 3; i > premier; i -= 3)
        s.insert(i, u' ');
    return s;
}

namespace {
// Code points of the bytes 0x80 to 0x9F; the five undefined bytes keep their own value.
constexpr char16_t k1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void decode1252(const char* data, qsizetype size, char16_t* dst)
{
    const auto* src = reinterpret_cast<const unsigned char*>(data);
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = src[i];
        // Only the bytes 0x80 to 0x9F go through the table; every other byte is its own code
        // point.
        dst[i] = (b >= 0x80 && b < 0xA0) ? k1252High[b - 0x80] : char16_t(b);
    }
}
}

QString fromWindows1252(const char* data, qsizetype size)
{
    // decode1252 writes every one of the size characters, so nothing of the uninitialized buffer
    // is left unset.
    QString out(size, Qt::Uninitialized);
    decode1252(data, size, reinterpret_cast<char16_t*>(out.data()));
    return out;
}

QString fromWindows1252(const QByteArray& bytes)
{
    return fromWindows1252(bytes.constData(), bytes.size());
}

QStringList fromWindows1252(std::span<const QByteArrayView> texts)
{
    QStringList out;
    if (texts.empty())
        return out;
    // The shared block's reference count is an int set to the number of strings, so past this
    // count each text is decoded into a string of its own.
    if (texts.size() > size_t(std::numeric_limits<int>::max() / 2)) {  // beyond what one count holds
        for (const QByteArrayView t : texts)
            out.append(fromWindows1252(t.data(), t.size()));
        return out;
    }
    out.reserve(qsizetype(texts.size()));
    qsizetype total = 0;
    for (const QByteArrayView t : texts)
        total += t.size() + 1;  // each string's characters end with a null, as every string's do
    // Some string routines read 16 bytes at a time: those of the last string stay in the block.
    total += 8;
    // One allocation holds every string's characters and terminator plus the padding: texts of 3
    // and 5 bytes ask for 4 + 6 + 8 = 18 units.
    auto [bloc, car] = QTypedArrayData<char16_t>::allocate(total);
    Q_CHECK_PTR(bloc);
    // One reference per string: the block is freed when the count falls to zero, and a string
    // that would change it while others still hold it copies its characters first.
    bloc->ref_.storeRelaxed(int(texts.size()));
    // Each string views its own slice, and car moves past the slice's null, so slices never
    // overlap.
    for (const QByteArrayView t : texts) {
        decode1252(t.data(), t.size(), car);
        car[t.size()] = u'\0';
        // The string adopts the block through this pointer, so each string accounts for one of the
        // references stored above.
        out.append(QString(QString::DataPointer(bloc, car, t.size())));
        car += t.size() + 1;
    }
    return out;
}

int windows1252Code(QChar c)
{
    const char16_t u = c.unicode();
    // ASCII and the range 0xA0 to 0xFF map to the same byte, so only other characters need the
    // search.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (k1252High[i] == u)
            return 0x80 + i;
    // The table holds the undefined bytes' code points at their own places, so those come back as
    // their byte and only characters absent from it give -1.
    return -1;
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = windows1252Code(c);
        // Writing '?' keeps one byte per character, so the result has the text's length.
        out += b < 0 ? '?' : char(b);
    }
    return out;
}
