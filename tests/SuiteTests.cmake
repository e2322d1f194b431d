# Run after fs_tests is built: lists its suites and writes one CTest test per suite, so each suite
# shares one process (and one sanitizer start-up) instead of paying for a process per case.
# A long suite named in SHARDS ("Suite=N;...") is split into N tests that run side by side.
# In: TEST_EXECUTABLE, CTEST_FILE, TIMEOUT, SHARDS.
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE listed TIMEOUT 60)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "Cannot list the tests of ${TEST_EXECUTABLE}:\n${listing}")
endif()

set(script "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Suite lines start at the margin ("Suite." or "Prefix/Suite.  # TypeParam = ..."); cases are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    set(shards 1)
    foreach(entry IN LISTS SHARDS)
      if(entry MATCHES "^(.+)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL suite)
        set(shards ${CMAKE_MATCH_2})
      endif()
    endforeach()
    if(shards EQUAL 1)
      string(APPEND script "add_test([=[${suite}]=] [==[${TEST_EXECUTABLE}]==] [=[--gtest_filter=${suite}.*]=])\n"
        "set_tests_properties([=[${suite}]=] PROPERTIES TIMEOUT ${TIMEOUT})\n")
    else()
      math(EXPR last "${shards} - 1")
      foreach(shard RANGE ${last})
        set(name "${suite}/shard${shard}")
        string(APPEND script "add_test([=[${name}]=] [==[${TEST_EXECUTABLE}]==] [=[--gtest_filter=${suite}.*]=])\n"
          "set_tests_properties([=[${name}]=] PROPERTIES TIMEOUT ${TIMEOUT} "
          "ENVIRONMENT [=[GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}]=])\n")
      endforeach()
    endif()
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
