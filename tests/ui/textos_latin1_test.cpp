// How the window turns a field's text into the 8-bit text the entry rule
// reads, and what hostile texts from the clipboard read as once confirmed.
#include <limits>
#include <string>

#include <QLineEdit>

#include "textos_latin1.h"
#include "ventanas.h"

namespace {

using namespace std::string_literals;

struct CasoDeLatin1
{
    QString texto;
    std::string latin1;
};

QString Utf16(const char16_t* texto)
{
    return QStringView(texto).toString(); // verbatim: fromUtf16 would drop a leading U+FEFF
}

QString ConNulo(const char16_t* antes, const char16_t* despues)
{
    return Utf16(antes) + QChar(u'\0') + Utf16(despues);
}

TEST(TextosLatin1, UnBytePorCaracterYUnaInterrogacionFueraDeLatin1)
{
    const CasoDeLatin1 casos[] = {
        {Utf16(u""), ""},
        {Utf16(u"12.5 A"), "12.5 A"},
        {Utf16(u"\t\n\v\f\r 7"), "\t\n\v\f\r 7"},
        {ConNulo(u"", u"5"), "\0" "5"s},
        {Utf16(u"\x1c\x7f\x80\x85\xa0\xad"), "\x1c\x7f\x80\x85\xa0\xad"},
        {Utf16(u"Separaci\xf3n \xf1\xff"), "Separaci\xf3n \xf1\xff"},
        {Utf16(u"5\x20ac"), "5?"},           // euro sign
        {Utf16(u"\x2212" u"5"), "?5"},        // minus sign
        {Utf16(u"\xff15\x0665\x06f5"), "???"}, // fullwidth and Arabic-Indic fives
        {Utf16(u"\xd835\xdfd3"), "?"},        // mathematical bold five: one character
        {Utf16(u"\xd800" u"5"), "?5"},        // a high surrogate alone
        {Utf16(u"5\xdc00"), "5?"},            // a low surrogate alone
        {Utf16(u"\xdc00\xd800"), "??"},       // the two halves in the wrong order
        {Utf16(u"\xd800\xd800\xdc00"), "??"}, // a lone half, then a pair
        {Utf16(u"\xfeff\x200b\xfffd\xffff"), "????"},
    };
    for (const CasoDeLatin1& caso : casos) {
        EXPECT_EQ(ALatin1(caso.texto), caso.latin1) << caso.texto.toStdString();
        if (caso.latin1.find('?') == std::string::npos) { // Latin-1 goes both ways
            EXPECT_EQ(DeLatin1(caso.latin1), caso.texto) << caso.latin1;
        }
    }
}

TEST(TextosLatin1, CadaByteEsElCaracterDeSuCodigo)
{
    std::string todos;
    for (int c = 0; c <= 255; ++c)
        todos += static_cast<char>(c);
    const QString texto = DeLatin1(todos);
    ASSERT_EQ(texto.size(), 256);
    for (int c = 0; c <= 255; ++c)
        EXPECT_EQ(texto[c].unicode(), c);
    EXPECT_EQ(ALatin1(texto), todos);
}

// --- Hostile texts pasted into a field and confirmed ---------------------------

class TextosPegados : public Ventanas
{
};

struct CasoPegado
{
    QString texto;
    double I1;
    const char* eco; // what EditI1 shows after Enter
};

TEST_F(TextosPegados, SeLeenComoLaReglaDeEntradaLeeSuTextoLatin1)
{
    const double inf = std::numeric_limits<double>::infinity();
    const CasoPegado casos[] = {
        {Utf16(u"\t\n\v\f\r 12.5"), 12.5, "12.5 A"}, // the five control spaces and the space lead in
        {Utf16(u"\x1c" u"5"), 0, ""},                // other control characters do not
        {ConNulo(u"", u"5"), 0, ""},
        {ConNulo(u"5", u"7"), 5, "5 A"},
        {Utf16(u"\x85" u"5"), 0, ""},                // next line, code 133
        {Utf16(u"\xa0" u"5"), 0, ""},                // no-break space, code 160
        {Utf16(u"7\xbd"), 7, "7 A"},                 // one half
        {Utf16(u"1\xb2"), 1, "1 A"},                 // superscript two is no digit
        {Utf16(u"1e\x2075"), 1, "1 A"},
        {Utf16(u"\x2212" u"5"), 0, ""},
        {Utf16(u"\xff15"), 0, ""},
        {Utf16(u"\x0665"), 0, ""},
        {Utf16(u"\xd835\xdfd3"), 0, ""},
        {Utf16(u"\xd800" u"5"), 0, ""},
        {Utf16(u"5\xdc00" u"5"), 5, "5 A"},
        {Utf16(u"+INF\xd800"), inf, "INF A"},
        {Utf16(u"+\xd800" u"INF"), 0, ""},
        {Utf16(u"2.5\x20ac" u"e3"), 2.5, "2.5 A"},
    };
    for (const CasoPegado& caso : casos) {
        Campo("EditI1")->clear();
        Clic(Campo("EditI1"));
        Pegar(caso.texto);
        ASSERT_EQ(Campo("EditI1")->text(), caso.texto);
        Pulsar(Qt::Key_Return);
        EXPECT_EQ(FormBrenmora->magnitudes().I1, caso.I1) << caso.texto.toStdString();
        EXPECT_EQ(Campo("EditI1")->text(), QString::fromLatin1(caso.eco)) << caso.texto.toStdString();
    }
}

} // namespace
