"""GNOME's settings portal as Qt's GNOME-like title bar reads it: the window
manager's button layout, given as the first argument (GNOME's
"appmenu:minimize,maximize,close" for example), on the session bus as
org.freedesktop.portal.Desktop. Every other setting is unknown to it.
Runs until ended; says "listo" on its output once the name is its own.

    portal_de_gnome.py DISPOSICION
"""
import sys

from gi.repository import Gio, GLib

NOMBRE = 'org.freedesktop.portal.Desktop'
RUTA = '/org/freedesktop/portal/desktop'
PREFERENCIAS = 'org.gnome.desktop.wm.preferences'
INTERFAZ = '''<node><interface name="org.freedesktop.portal.Settings">
  <method name="ReadAll"><arg type="as" direction="in"/><arg type="a{sa{sv}}" direction="out"/></method>
  <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
</interface></node>'''

disposicion = GLib.Variant('s', sys.argv[1])


def llamada(conexion, emisor, ruta, interfaz, metodo, argumentos, invocacion):
    if metodo == 'ReadAll':
        espacios = argumentos.unpack()[0]
        ajustes = {PREFERENCIAS: {'button-layout': disposicion}} if PREFERENCIAS in espacios else {}
        invocacion.return_value(GLib.Variant('(a{sa{sv}})', (ajustes,)))
    elif metodo == 'Read' and argumentos.unpack() == (PREFERENCIAS, 'button-layout'):
        invocacion.return_value(GLib.Variant('(v)', (disposicion,)))
    else:
        invocacion.return_dbus_error('org.freedesktop.portal.Error.NotFound', 'no such setting')


def adquirido(conexion, nombre):
    print('listo', flush=True)


def conectado(conexion, nombre):
    conexion.register_object(RUTA, Gio.DBusNodeInfo.new_for_xml(INTERFAZ).interfaces[0], llamada, None, None)


def perdido(conexion, nombre):
    sys.exit(f'{NOMBRE} is not ours')


Gio.bus_own_name(Gio.BusType.SESSION, NOMBRE, Gio.BusNameOwnerFlags.NONE, conectado, adquirido, perdido)
GLib.MainLoop().run()
