# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the service worker: the list of the site's files to cache, and a cache name that
# changes whenever one of them does.  cmake -DSITE=... -DTEMPLATE=... -DVERSION=... -P stamp_sw.cmake
get_filename_component(SITE ${SITE} ABSOLUTE)
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(sums "")
set(VAKRO_SITE_FILES "'./'")
foreach(f IN LISTS files)
    file(MD5 ${SITE}/${f} sum)
    string(APPEND sums "${f}:${sum};")
    string(APPEND VAKRO_SITE_FILES ", '${f}'")
endforeach()
string(MD5 stamp "${sums}")
string(SUBSTRING ${stamp} 0 12 VAKRO_SITE_STAMP)
set(VAKRO_FULL_VERSION ${VERSION})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
