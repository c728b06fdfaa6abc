// The Windows executable carries the program's icon as MAINICON, every image
// of data/icons/brenmora.ico, and a version block naming the product, its
// maker and its version, all in Spanish (3082), as Explorer and the file's
// properties read them.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// MAKELANGID puts the sublanguage above the ten bits of the language: 3 << 10 | 0x0A is 0x0C0A, or
// 3082. The version strings' path below spells the same number in hexadecimal.
constexpr WORD kEspanol = MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN);
// RT_ICON and RT_GROUP_ICON in their UTF-16 form.
const LPCWSTR kIcono = MAKEINTRESOURCEW(3);
const LPCWSTR kGrupoDeIconos = MAKEINTRESOURCEW(14);

#pragma pack(push, 2)
// An icon's directory entry, in an .ico file and, with the image's resource
// number in place of its offset, in an icon group resource.
struct EntradaDeIco {
    // A byte cannot hold 256, so a width or height of 0 stands for 256 pixels.
    BYTE ancho, alto, colores, reservado;
    WORD planos, bits;
    // posicion counts from the start of the .ico file, not from the end of the directory.
    DWORD bytes, posicion;
};
// Packed, an entry takes 4 + 4 + 4 + 2 = 14 bytes. At the default alignment the DWORD would round
// that up to 16, and stepping through the group's entries would go wrong from the second one on.
struct EntradaDeGrupo {
    BYTE ancho, alto, colores, reservado;
    WORD planos, bits;
    DWORD bytes;
    WORD numero;
};
#pragma pack(pop)
struct Cabecera {
    WORD reservado, tipo, cuantas;
};

// A file that cannot be opened gives an empty vector, which the caller's size check turns into a
// failure. Binary mode keeps Windows from translating line ends inside the images.
std::vector<char> Leer(const char* ruta)
{
    std::ifstream archivo(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(archivo), {}};
}

// Copies the bytes out of the module, looked up under kEspanol; empty when the resource is not
// found.
std::vector<char> Recurso(HMODULE modulo, LPCWSTR tipo, LPCWSTR nombre)
{
    HRSRC recurso = FindResourceExW(modulo, tipo, nombre, kEspanol);
    if (!recurso)
        return {};
    const auto* datos = static_cast<const char*>(LockResource(LoadResource(modulo, recurso)));
    return {datos, datos + SizeofResource(modulo, recurso)};
}

class RecursosDelEjecutable : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Mapped as data, the program is not run and its DLLs are not loaded; the handle serves
        // for reading resources.
        modulo_ = LoadLibraryExW(kEjecutable, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(modulo_, nullptr) << GetLastError();
    }
    void TearDown() override { FreeLibrary(modulo_); }

    // The empty wide literal joins the narrow one from the build and makes the whole path wide, so
    // EJECUTABLE has to be a string literal.
    static constexpr const wchar_t* kEjecutable = L"" EJECUTABLE;
    HMODULE modulo_ = nullptr;
};

// Every image of the icon file, the same bytes, in the same order.
TEST_F(RecursosDelEjecutable, ElIconoLlevaCadaImagenDelArchivo)
{
    const std::vector<char> ico = Leer(ICONO);
    ASSERT_GE(ico.size(), sizeof(Cabecera));
    const auto& cabecera = *reinterpret_cast<const Cabecera*>(ico.data());
    const auto* entradas = reinterpret_cast<const EntradaDeIco*>(ico.data() + sizeof(Cabecera));

    const std::vector<char> grupo = Recurso(modulo_, kGrupoDeIconos, L"MAINICON");
    ASSERT_FALSE(grupo.empty()) << "no MAINICON in Spanish";
    const auto& suya = *reinterpret_cast<const Cabecera*>(grupo.data());
    // The loop indexes both directories with one counter, so the counts must agree before it
    // starts.
    ASSERT_EQ(suya.cuantas, cabecera.cuantas);
    // Three images, for example, take 6 + 3 * 14 = 48 bytes.
    ASSERT_EQ(grupo.size(), sizeof(Cabecera) + suya.cuantas * sizeof(EntradaDeGrupo));
    const auto* imagenes = reinterpret_cast<const EntradaDeGrupo*>(grupo.data() + sizeof(Cabecera));
    for (WORD i = 0; i < cabecera.cuantas; ++i) {
        const EntradaDeIco& esperada = entradas[i];
        const EntradaDeGrupo& vista = imagenes[i];
        // Used in the failure messages alone; the comparisons take the raw bytes, 0 included.
        const int lado = esperada.ancho ? esperada.ancho : 256;
        EXPECT_EQ(vista.ancho, esperada.ancho) << lado;
        EXPECT_EQ(vista.alto, esperada.alto) << lado;
        EXPECT_EQ(vista.bits, esperada.bits) << lado;
        // The group holds no pixels: numero names the separate icon resource that does.
        const std::vector<char> imagen = Recurso(modulo_, kIcono, MAKEINTRESOURCEW(vista.numero));
        const std::vector<char> delArchivo(ico.begin() + esperada.posicion,
                                           ico.begin() + esperada.posicion + esperada.bytes);
        EXPECT_TRUE(imagen == delArchivo) << "the image of " << lado << " pixels, " << esperada.bits << " bits";
    }
}

// What the system draws for the program: an icon of each size asked for.
TEST_F(RecursosDelEjecutable, ElSistemaCargaElIconoEnCadaTamano)
{
    for (const int lado : {16, 32, 48, 64, 128, 256}) {
        auto* icono = static_cast<HICON>(LoadImageW(modulo_, L"MAINICON", IMAGE_ICON, lado, lado, 0));
        ASSERT_NE(icono, nullptr) << lado;
        ICONINFO datos{};
        ASSERT_TRUE(GetIconInfo(icono, &datos)) << lado;
        BITMAP mascara{};
        GetObjectW(datos.hbmMask, sizeof mascara, &mascara);
        EXPECT_EQ(mascara.bmWidth, lado);
        // An icon without a colour bitmap keeps two masks stacked in one bitmap, so at 32 pixels
        // its height is 64 and is halved.
        EXPECT_EQ(datos.hbmColor ? mascara.bmHeight : mascara.bmHeight / 2, lado);
        // GetIconInfo makes new bitmaps that the caller must delete, apart from the icon itself.
        DeleteObject(datos.hbmMask);
        DeleteObject(datos.hbmColor);
        DestroyIcon(icono);
    }
}

TEST_F(RecursosDelEjecutable, LaVersionNombraProductoFabricanteYVersion)
{
    DWORD nada = 0;
    const DWORD largo = GetFileVersionInfoSizeW(kEjecutable, &nada);
    ASSERT_GT(largo, 0u);
    std::vector<char> bloque(largo);
    ASSERT_TRUE(GetFileVersionInfoW(kEjecutable, 0, largo, bloque.data()));

    VS_FIXEDFILEINFO* fijo = nullptr;
    UINT tamano = 0;
    // VerQueryValueW returns pointers into bloque, which must therefore outlive them.
    ASSERT_TRUE(VerQueryValueW(bloque.data(), L"\\", reinterpret_cast<void**>(&fijo), &tamano));
    int mayor = 0, menor = 0, parche = 0;
    ASSERT_EQ(std::sscanf(VERSION, "%d.%d.%d", &mayor, &menor, &parche), 3);
    // MAKELONG takes the low word first: version 2.3.1 gives 0x00020003 here and 0x00010000 in the
    // lower half below.
    EXPECT_EQ(fijo->dwFileVersionMS, static_cast<DWORD>(MAKELONG(menor, mayor)));
    EXPECT_EQ(fijo->dwFileVersionLS, static_cast<DWORD>(MAKELONG(0, parche)));
    EXPECT_EQ(fijo->dwProductVersionMS, fijo->dwFileVersionMS);
    EXPECT_EQ(fijo->dwFileType, static_cast<DWORD>(VFT_APP));

    WORD* traduccion = nullptr;
    ASSERT_TRUE(VerQueryValueW(bloque.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&traduccion),
                               &tamano));
    // Four bytes are one pair of language and code page, which makes the two reads below valid.
    ASSERT_EQ(tamano, 4u);
    EXPECT_EQ(traduccion[0], kEspanol);
    EXPECT_EQ(traduccion[1], 1200); // UTF-16

    // Widens VERSION character by character, which suits plain ASCII; the - 1 drops the
    // terminating null.
    const std::wstring version(VERSION, VERSION + sizeof VERSION - 1);
    const struct {
        const wchar_t* nombre;
        std::wstring valor;
    } textos[] = {
        {L"ProductName", L"Brenmora"},
        {L"CompanyName", L"Sorvani"},
        {L"FileDescription", L"Brenmora"},
        {L"LegalCopyright", L"Copyright \u00A9 2026 Sorvani Software"},
        {L"OriginalFilename", L"ProyectoBrenmora.exe"},
        {L"FileVersion", version},
        {L"ProductVersion", version},
    };
    for (const auto& texto : textos) {
        wchar_t* valor = nullptr;
        // The block's name is the translation pair in hexadecimal: 0C0A is 3082 and 04B0 is 1200.
        const std::wstring camino = std::wstring(L"\\StringFileInfo\\0C0A04B0\\") + texto.nombre;
        ASSERT_TRUE(VerQueryValueW(bloque.data(), camino.c_str(), reinterpret_cast<void**>(&valor), &tamano))
            << camino;
        EXPECT_EQ(std::wstring(valor), texto.valor) << camino;
    }
}

} // namespace
