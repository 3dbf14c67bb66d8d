// Lexiparc — GPL-3.0-or-later.
#include "tools/dictionary/GetIni.h"

#include "common/RuntimeError.h"
#include "common/TextHelpers.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Case folding of single Windows-1252 bytes, to upper or to lower case; a byte whose
// folded character is not one byte of the code page stays as it is.
struct TablesCasse {
    std::array<unsigned char, 256> haut{};
    std::array<unsigned char, 256> bas{};
    TablesCasse()
    {
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const QChar ch = fromWindows1252(&c, 1).at(0);
            const auto plie = [&](QChar f) {
                const QByteArray back = toWindows1252(QString(f));
                return (back.size() == 1 && (back[0] != '?' || f == u'?')) ? (unsigned char)back[0] : (unsigned char)b;
            };
            haut[size_t(b)] = plie(ch.toUpper());
            bas[size_t(b)] = plie(ch.toLower());
        }
    }
};
const TablesCasse& tables()
{
    static const TablesCasse t;
    return t;
}

struct Plage {
    const char* debut;
    const char* fin;
    qsizetype size() const { return fin - debut; }
};

Plage sansBlancs(Plage p)
{
    while (p.debut < p.fin && *p.debut == ' ')
        ++p.debut;
    while (p.fin > p.debut && p.fin[-1] == ' ')
        --p.fin;
    return p;
}

bool commencePar(Plage texte, const QByteArray& prefixe, const std::array<unsigned char, 256>& plie)
{
    if (texte.size() < prefixe.size())
        return false;
    for (qsizetype i = 0; i < prefixe.size(); ++i)
        if (plie[(unsigned char)texte.debut[i]] != plie[(unsigned char)prefixe[i]])
            return false;
    return true;
}

// One line as the reader judges it: the line without its CR, or only its first
// kLongueurMaxLigne bytes when it is longer.
struct Ligne {
    Plage tete;
    bool entiere;  // ends with its LF and holds at most kLongueurMaxLigne bytes
};

// The line [debut, fin), `lf` telling whether a LF ends it.
Ligne ligneJugee(const char* debut, const char* fin, bool lf)
{
    if (fin - debut > kLongueurMaxLigne)
        return {{debut, debut + kLongueurMaxLigne}, false};
    Plage p{debut, fin};
    if (p.fin > p.debut && p.fin[-1] == '\r')
        --p.fin;
    return {p, lf};
}

// The lines of a text: each ends at a LF.
class Lignes {
public:
    Lignes(const char* debut, const char* fin) : pos_(debut), fin_(fin) {}
    bool suivante(Ligne& ligne)
    {
        if (pos_ >= fin_)
            return false;
        const char* lf = static_cast<const char*>(std::memchr(pos_, '\n', size_t(fin_ - pos_)));
        ligne = ligneJugee(pos_, lf ? lf : fin_, lf != nullptr);
        pos_ = lf ? lf + 1 : fin_;
        return true;
    }
    // Where the next line begins.
    const char* position() const { return pos_; }

private:
    const char* pos_;
    const char* fin_;
};

// A value's text: UTF-8 when its bytes are valid UTF-8 beyond ASCII, else Windows-1252.
QString texteValeur(const char* data, qsizetype n)
{
    const auto ascii = [](char c) { return (unsigned char)c < 0x80; };
    if (!std::all_of(data, data + n, ascii)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString texte = utf8(QByteArrayView(data, n));
        if (!utf8.hasError())
            return texte;
    }
    return fromWindows1252(data, n);
}

// A key line's value: from its first "=" to its end, without the blanks around it.
QString valeurDeLigne(Plage ligne)
{
    const char* egal = static_cast<const char*>(std::memchr(ligne.debut, '=', size_t(ligne.size())));
    const Plage valeur = sansBlancs({egal, ligne.fin});
    return texteValeur(valeur.debut, valeur.size());
}

// The start of the line that holds `p`, when only blanks stand before `p` on it; null otherwise.
const char* debutDeLigneSiBlancs(const char* debut, const char* p)
{
    while (p > debut && p[-1] == ' ')
        --p;
    return (p == debut || p[-1] == '\n') ? p : nullptr;
}

// The search of one key in one section, fed with whole lines, a few at a time, in the
// order of the file.
class ChercheurIni {
public:
    ChercheurIni(const QString& Contener, const QString& Variable)
        : entete_(toWindows1252(u'[' + Contener + u']')), cle_(toWindows1252(Variable))
    {
        // A key whose bytes have no case (digits) is found by its occurrences, which gives
        // the same result as the line-by-line search.
        const TablesCasse& t = tables();
        parOccurrences_ = !cle_.isEmpty() && cle_.front() != ' ' && cle_.front() != '[';
        for (const char c : cle_) {
            const auto b = (unsigned char)c;
            if (t.bas[b] != b || t.haut[b] != b || c == '\n' || c == '\r')
                parOccurrences_ = false;
        }
    }

    // Examines whole lines (`fin` just after a LF, or at the end of the file). True once the
    // result is known: the key's value, or the empty text when the section has ended.
    bool examine(const char* debut, const char* fin)
    {
        Lignes lignes(debut, fin);
        Ligne ligne{};
        while (!section_ && lignes.suivante(ligne))
            ouvreSection(ligne.tete);
        if (!section_)
            return false;
        if (parOccurrences_)
            return chercheParOccurrences(lignes.position(), fin);
        while (lignes.suivante(ligne))
            if (examineLigne(ligne))
                return true;
        return false;
    }

    // The same for a line too long to be kept, by its first kLongueurMaxLigne bytes.
    bool examineTete(const char* debut)
    {
        const Ligne ligne{{debut, debut + kLongueurMaxLigne}, false};
        if (!section_) {
            ouvreSection(ligne.tete);
            return false;
        }
        return examineLigne(ligne);
    }

    QString resultat;

private:
    void ouvreSection(Plage ligne)
    {
        if (premiereLigne_ && ligne.size() >= 3 && std::memcmp(ligne.debut, "\xEF\xBB\xBF", 3) == 0)
            ligne.debut += 3;
        premiereLigne_ = false;
        section_ = commencePar(sansBlancs(ligne), entete_, tables().haut);
    }

    // A line of the section; true once the result is known.
    bool examineLigne(const Ligne& ligne)
    {
        const Plage nette = sansBlancs(ligne.tete);
        if (commencePar(nette, cle_, tables().bas)) {
            const Plage reste = sansBlancs({nette.debut + cle_.size(), nette.fin});
            if (reste.size() > 0 && *reste.debut == '=')
                return resultatDe(ligne);
        }
        return nette.size() > 0 && *nette.debut == '[';
    }

    bool resultatDe(const Ligne& ligneCle)
    {
        if (!ligneCle.entiere)
            throw FichierEndommage();
        resultat = valeurDeLigne(ligneCle.tete);
        return true;
    }

    // The line-by-line search, done by looking for the key's occurrences and the "[" that
    // begin a line: what decides lies in the first kLongueurMaxLigne bytes of a line.
    bool chercheParOccurrences(const char* debut, const char* fin)
    {
        const char* trouve = nullptr;  // start of the first line that carries the key
        for (const char* p = debut; p < fin && !trouve;) {
            const char* o = static_cast<const char*>(memmem(p, size_t(fin - p), cle_.constData(), size_t(cle_.size())));
            if (!o)
                break;
            p = o + 1;
            const char* ligne = debutDeLigneSiBlancs(debut, o);
            if (!ligne)
                continue;
            const char* apres = o + cle_.size();
            while (apres < fin && *apres == ' ')
                ++apres;
            if (apres < fin && *apres == '=' && apres - ligne < kLongueurMaxLigne)
                trouve = ligne;
        }
        // A line that begins with "[" before the key's line ends the section first.
        const char* limite = trouve ? trouve : fin;
        for (const char* c = debut; c < limite;) {
            const char* crochet = static_cast<const char*>(std::memchr(c, '[', size_t(limite - c)));
            if (!crochet)
                break;
            const char* ligne = debutDeLigneSiBlancs(debut, crochet);
            if (ligne && crochet - ligne < kLongueurMaxLigne)
                return true;
            c = crochet + 1;
        }
        if (!trouve)
            return false;
        const char* lf = static_cast<const char*>(std::memchr(trouve, '\n', size_t(fin - trouve)));
        return resultatDe(ligneJugee(trouve, lf ? lf : fin, lf != nullptr));
    }

    QByteArray entete_;
    QByteArray cle_;
    bool parOccurrences_ = false;
    bool section_ = false;
    bool premiereLigne_ = true;
};
}

QString valeurIni(QByteArrayView contenu, const QString& Contener, const QString& Variable)
{
    ChercheurIni chercheur(Contener, Variable);
    chercheur.examine(contenu.data(), contenu.data() + contenu.size());
    return chercheur.resultat;
}

namespace {
// A file open for reading, closed when it goes.
class Descripteur {
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur() { ::close(fd_); }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Opens a regular file for reading, without waiting on anything else that bears its name (a
// pipe, a device), which it refuses.
int ouvreFichierOrdinaire(const QString& Filename)
{
    const QByteArray nom = QFile::encodeName(Filename);
    const int fd = nom.isEmpty() ? -1 : ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (nom.isEmpty() || errno == ENOENT || errno == ENOTDIR)
            throw RuntimeError::fileNotFound();
        if (errno == EACCES || errno == EPERM)
            throw RuntimeError(70, QStringLiteral("Permission denied"));
        throw RuntimeError(75, QStringLiteral("Path/File access error"));
    }
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        throw RuntimeError(75, QStringLiteral("Path/File access error"));
    }
    return fd;
}

// Reads up to n bytes; 0 at the end of the file.
qsizetype lit(int fd, char* data, qsizetype n)
{
    for (;;) {
        const ssize_t lus = ::read(fd, data, size_t(n));
        if (lus >= 0)
            return qsizetype(lus);
        if (errno != EINTR)
            throw RuntimeError(57, QStringLiteral("Device I/O error"));
    }
}
}

FichierEndommage::FichierEndommage()
    : RuntimeError(62, QStringLiteral("Damaged file: a line is cut or longer than %1 bytes").arg(kLongueurMaxLigne))
{
}

QString GetIni(const QString& Filename, const QString& Contener, const QString& Variable, qsizetype tailleBloc)
{
    const Descripteur fichier(ouvreFichierOrdinaire(Filename));
    // One sequential read, block after block, into a buffer kept from call to call (fresh
    // memory for a whole file costs more than reading it); the whole lines of each block are
    // examined, and the read stops once the result is known. Only the start of one line, at
    // most kLongueurMaxLigne bytes, is carried from a block to the next: a longer line is
    // judged by its first kLongueurMaxLigne bytes and the rest of it is passed over. Each byte
    // read is looked at once for the end of the lines.
    thread_local std::vector<char> tampon;
    ChercheurIni chercheur(Contener, Variable);
    tailleBloc = std::max<qsizetype>(tailleBloc, 1);
    qsizetype reste = 0;  // the start of a line that the next block completes
    bool passe = false;   // the rest of a line too long is being passed over
    for (;;) {
        if (qsizetype(tampon.size()) < reste + tailleBloc)
            tampon.resize(size_t(reste + tailleBloc));
        char* data = tampon.data();
        const qsizetype lus = lit(fichier.fd(), data + reste, tailleBloc);
        if (lus == 0) {
            if (reste > 0)
                chercheur.examine(data, data + reste);
            break;
        }
        const char* neufs = data + reste;  // the carried start holds no LF
        const char* fin = neufs + lus;
        const char* debut = data;
        if (passe) {
            const char* lf = static_cast<const char*>(std::memchr(neufs, '\n', size_t(lus)));
            if (!lf)
                continue;
            passe = false;
            debut = neufs = lf + 1;
        }
        const char* lf = static_cast<const char*>(memrchr(neufs, '\n', size_t(fin - neufs)));
        if (lf && chercheur.examine(debut, lf + 1))
            break;
        const char* suite = lf ? lf + 1 : debut;
        reste = fin - suite;
        if (reste > kLongueurMaxLigne) {
            if (chercheur.examineTete(suite))
                break;
            reste = 0;
            passe = true;
        } else {
            std::memmove(data, suite, size_t(reste));
        }
    }
    return chercheur.resultat;
}

QString GetIni(const QString& Filename, const QString& Contener, const QString& Variable)
{
    return GetIni(Filename, Contener, Variable, 256 * 1024);
}
