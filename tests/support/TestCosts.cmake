# Read by CTest after the test programs have listed their tests. CTest starts the dearest tests first, but knows their
# cost only once it has run them here; so that none of the long ones starts last and holds up the end of a first run,
# they carry the seconds that they take under the check build. The first pattern that matches a name gives its cost.
set(arpg_test_costs
    "^Monkey\\." 85
    "^Formats/FileEdges\\..*/nmap$" 60
    "^Rows/Replay\\..*/web_reply_edges$" 45
    "^ReplySeeds\\." 30
    "^Formats/FileEdges\\." 30
    "^AtTheEdges/Tour\\." 18
    "^Shapes/OfferScreens\\." 14
    "^Rows/Replay\\." 5
    "^Tour\\." 5)

get_cmake_property(arpg_lists VARIABLES)
list(FILTER arpg_lists INCLUDE REGEX "_TESTS$")
foreach(arpg_list IN LISTS arpg_lists)
  foreach(arpg_test IN LISTS ${arpg_list})
    set(arpg_rows ${arpg_test_costs})
    while(arpg_rows)
      list(POP_FRONT arpg_rows arpg_pattern arpg_cost)
      if(arpg_test MATCHES "${arpg_pattern}")
        set_tests_properties("${arpg_test}" PROPERTIES COST ${arpg_cost})
        break()
      endif()
    endwhile()
  endforeach()
endforeach()
