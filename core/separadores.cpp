// The two separators, once for every platform; LeerSeparadores, which reads
// them from the user's region, is in separadores_posix.cpp and
// separadores_windows.cpp.
#include "numeros.h"

char SeparadorDecimal = '.';
char SeparadorMiles = ',';
