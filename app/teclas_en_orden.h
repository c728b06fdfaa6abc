// Keys in the order typed under an input method: before the application
// object, PedirTeclasEnOrden has Qt's IBus input context hand each key to
// IBus and wait for its answer, unless the user chose otherwise through
// IBUS_ENABLE_SYNC_MODE.
#pragma once

void PedirTeclasEnOrden();
