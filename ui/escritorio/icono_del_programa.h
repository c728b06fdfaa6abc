// The program's icon, every window's, as a resource: 16 x 16 up to
// 256 x 256, read with LeerIcono (lectura_de_imagenes.h).
#pragma once

inline constexpr char kIconoDelPrograma[] = ":/imagenes/brenmora.png";
