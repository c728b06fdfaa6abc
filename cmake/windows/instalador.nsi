; The installer of Brenmora for Windows x64, made on Debian by makensis from
; the install tree (cmake/windows/empaquetar.cmake defines VERSION,
; VERSION_NUMERICA, PUBLICADOR, ARBOL, ARCHIVOS and SALIDA).
;
; NSIS rather than an MSI made with wixl: with NSIS every file, shortcut and
; registry value the installer adds is written in this script, and the
; uninstaller removes exactly those; wixl compiles only part of WiX's
; language, and an MSI's removal is left to Windows Installer. The installer
; is one .exe that takes /S for a silent install, as its uninstaller does.
;
; Per machine: in Program Files, for every user of the machine, which takes
; an administrator (Windows asks for one before it starts). A 64-bit
; installer: the program runs only on 64-bit Windows, and in a 64-bit
; process Program Files and the registry are the 64-bit ones, not those that
; Windows shows a 32-bit process instead (and Debian's Wine, without
; wine32, runs 64-bit programs only).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define PROGRAMA "ProyectoBrenmora.exe"
!define DESINSTALADOR "desinstalar.exe"
!define ACCESO "$SMPROGRAMS\Brenmora.lnk"
!define CLAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brenmora"

Name "Brenmora"
OutFile "${SALIDA}"
InstallDir "$PROGRAMFILES64\Brenmora"
BrandingText "Brenmora ${VERSION}"

VIProductVersion "${VERSION_NUMERICA}"
VIAddVersionKey /LANG=0 "ProductName" "Brenmora"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLICADOR}"
VIAddVersionKey /LANG=0 "FileDescription" "Instalador de Brenmora"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "GPL-3.0-or-later"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "${ARCHIVOS}"

!define MUI_ICON "${ARBOL}/brenmora.ico"
!define MUI_UNICON "${ARBOL}/brenmora.ico"
!insertmacro MUI_PAGE_LICENSE "${ARBOL}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

; Without an administrator's rights (Windows' elevation refused or switched
; off) nothing can be written to Program Files: say so and stop.
!macro EXIGIR_ADMINISTRADOR
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_ICONSTOP "Brenmora se instala para todos los usuarios del equipo: hace falta una cuenta de administrador." /SD IDOK
    SetErrorLevel 740
    Quit
  ${EndIf}
  SetShellVarContext all
!macroend

Function .onInit
  !insertmacro EXIGIR_ADMINISTRADOR
FunctionEnd

Function un.onInit
  !insertmacro EXIGIR_ADMINISTRADOR
FunctionEnd

Section "Brenmora"
  SetOutPath "$INSTDIR"
  !insertmacro INSTALAR_ARCHIVOS
  WriteUninstaller "$INSTDIR\${DESINSTALADOR}"
  ; The shortcut starts the program in its own folder.
  CreateShortcut "${ACCESO}" "$INSTDIR\${PROGRAMA}" "" "$INSTDIR\brenmora.ico" 0

  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "DisplayName" "Brenmora"
  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\brenmora.ico"
  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "Publisher" "${PUBLICADOR}"
  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\${DESINSTALADOR}"'
  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\${DESINSTALADOR}" /S'
  WriteRegDWORD HKLM "${CLAVE_DESINSTALAR}" "NoModify" 1
  WriteRegDWORD HKLM "${CLAVE_DESINSTALAR}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${CLAVE_DESINSTALAR}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "${ACCESO}"
  !insertmacro BORRAR_ARCHIVOS
  Delete "$INSTDIR\${DESINSTALADOR}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${CLAVE_DESINSTALAR}"
SectionEnd
