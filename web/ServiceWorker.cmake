# Writes the site's service worker from its template: the list of the site's
# files, and a cache name made of their contents, so a new build replaces the
# old offline copy and an unchanged one keeps it.
#   cmake -D SITE=<site folder> -D TEMPLATE=<service-worker.js> -P ServiceWorker.cmake
set(files "./")
set(digests "")
foreach(name index.html manifest.webmanifest catball.js catball.wasm catball.data icon.svg icon-192.png icon-512.png)
  file(SHA256 "${SITE}/${name}" digest)
  string(APPEND digests "${digest}")
  list(APPEND files "${name}")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 CATBALL_SITE_VERSION)
list(TRANSFORM files PREPEND "'")
list(TRANSFORM files APPEND "'")
string(JOIN ", " CATBALL_SITE_FILES ${files})
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)
