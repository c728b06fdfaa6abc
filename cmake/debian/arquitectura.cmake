# Read by cpack for a cross-built package: dpkg-shlibdeps then takes the
# dependencies from the libraries of the package's architecture.
set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
