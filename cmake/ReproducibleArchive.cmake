# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it has made a package (CPACK_POST_BUILD_SCRIPTS, cmake/Package.cmake): writes
# the portable .tar.gz again so that it holds the same bytes whoever builds it and on whatever file
# system. CPack's archive takes the owners of the staged files (the builder's) and the order the
# file system lists them in; this one has its members in name order, owned by root, with times no
# later than SOURCE_DATE_EPOCH and no time in the gzip header. The .deb needs none of it: its
# generator sorts the members and makes root their owner, and CMake clamps the times of both.
if(NOT CPACK_GENERATOR STREQUAL "TGZ")
  return()
endif()
foreach(archive ${CPACK_PACKAGE_FILES})
  set(work ${archive}.members)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  execute_process(COMMAND tar -xzf ${archive} -C ${work} COMMAND_ERROR_IS_FATAL ANY)
  set(times)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(times --mtime=@$ENV{SOURCE_DATE_EPOCH} --clamp-mtime)
  endif()
  file(GLOB tops RELATIVE ${work} ${work}/*)
  execute_process(
    COMMAND tar --sort=name --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX --format=gnu
            ${times} -C ${work} -cf - ${tops}
    COMMAND gzip -9 -n
    OUTPUT_FILE ${archive} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${work})
endforeach()
