// Every achievement, once, in the order of the trophies list. Not a header to include for itself: a file
// defines ACHIEVEMENT(...) to take the columns it needs, includes this list, and undefines it. SaveKeys.h
// makes the store keys from it, AchievementTable.cpp the pop-up table and TabelaTrofeus.cpp the trophies rows.
//
// Columns:
//   key          the store key, 0 locked, 1 unlocked, spelled as its keys:: constant (a contract on disk)
//   title        the pop-up's and the trophies row's title
//   medal        the pop-up's medal: Burro, Bronze, Prata, Ouro or Platina
//   value        the coin value the unlock passes to the pop-up, which shows and pays ten times it
//   operation    the unlock operation of POPUPAchievement
//   row          the trophies list's field and object name for the row
//   rowMedal     the row's medal once unlocked: Same as the pop-up's, or a medal of its own. The tanker's row
//                shows bronze while its pop-up shows the donkey medal; both are the game's rules.
//   progress     what the row shows while locked: NoProgress, Count(counter key, digits, limit),
//                CountOnTwoLines(...) (the limit under the "/"), Seconds(float counter key, digits, limit),
//                WeekdayMarks(limit) (the daily bonus weekdays collected). Digits 0: plain.
//   description  the row's description; a \n breaks a long one in two
//
// clang-format off
//          key                  title                  medal    value  operation
//          row                  rowMedal  progress                                              description
ACHIEVEMENT(baby_steps,          "Baby Steps",          Burro,   300,   "Baby_Steps",
            "Baby_Steps",          Same,   NoProgress,                                           "Cross five lanes")
ACHIEVEMENT(beat_zero,           "Beat Zero",           Burro,   10,    "Beat_Zero",
            "Beat_Zero",           Same,   NoProgress,                                           "Get run over\nwithout crossing a lane")
ACHIEVEMENT(car_breaker,         "Car Breaker",         Bronze,  20,    "Car_Breaker",
            "Car_Breaker",         Same,   Count(keys::Times_Kill_By_Car, 2, "10"),              "Get run over by cars 10 times")
ACHIEVEMENT(suvaddict,           "Suv'addict",          Bronze,  20,    "SuvAddict",
            "SUV_Addict",          Same,   Count(keys::Times_Kill_By_SUV, 2, "10"),              "Get run over by SUVs 10 times")
ACHIEVEMENT(vanaddict,           "Van'addict",          Bronze,  20,    "Vanaddict",
            "Van_Addict",          Same,   Count(keys::Times_Kill_By_Van, 2, "10"),              "Get run over by vans 10 times")
ACHIEVEMENT(pickupaddict,        "Pickup'addict",       Bronze,  20,    "Pickupaddict",
            "Pickup_Addict",       Same,   Count(keys::Times_Kill_By_Pickup, 2, "10"),           "Get run over by pickups 10 times")
ACHIEVEMENT(bus_addict,          "bus'addict",          Bronze,  20,    "Bus_addict",
            "Bus_Addict",          Same,   Count(keys::Times_Kill_By_Bus, 2, "10"),              "Get run over by buses 10 times")
ACHIEVEMENT(truck_addict,        "Truck'addict",        Bronze,  20,    "Truck_addict",
            "Truck_Addict",        Same,   Count(keys::Times_Kill_By_Truck, 2, "10"),            "Get run over by trucks 10 times")
ACHIEVEMENT(tanker_addict,       "Tanker'addict",       Burro,   10,    "Tanker_addict",
            "Tanker_Addict",       Bronze, Count(keys::Times_Kill_By_Tanker, 2, "10"),           "Get run over by tankers 10 times")
ACHIEVEMENT(genosheep,           "Genosheep",           Prata,   50,    "Genosheep",
            "Genosheep",           Same,   Count(keys::Times_Kill, 4, "1000"),                   "Get run over 100 times")
ACHIEVEMENT(ghost,               "Ghost",               Ouro,    100,   "Ghost",
            "Ghost",               Same,   NoProgress,                                           "Get run over 10 more times\nwithin 40 seconds")
ACHIEVEMENT(roadkill,            "Roadkill",            Prata,   50,    "Roadkill",
            "Roadkill",            Same,   Count(keys::Number_roadkill, 2, "30"),                "Get 30 different characters\nrun over")
ACHIEVEMENT(flash,               "Flash",               Bronze,  20,    "Flash",
            "Flash",               Same,   NoProgress,                                           "Cross 5 lanes in 10 seconds")
ACHIEVEMENT(usain_sheep_bolt,    "Usain Sheep Bolt",    Prata,   50,    "Usain_Sheep_Bolt",
            "Usain_Sheep_Bolt",    Same,   NoProgress,                                           "Cross 50 lanes in 30 seconds")
ACHIEVEMENT(mach_seven,          "Mach 7",              Ouro,    100,   "Mach_Seven",
            "Mach_7",              Same,   NoProgress,                                           "Cross 100 lanes in 75 seconds")
ACHIEVEMENT(gravel,              "Gravel",              Bronze,  20,    "gravel",
            "Gravel",              Same,   NoProgress,                                           "Reach lane 57")
ACHIEVEMENT(dust,                "Dust",                Prata,   50,    "Dust",
            "Dust",                Same,   NoProgress,                                           "Reach lane 120")
ACHIEVEMENT(desert,              "Desert",              Prata,   50,    "Desert",
            "Desert",              Same,   NoProgress,                                           "Reach lane 208")
ACHIEVEMENT(swamp,               "Swamp",               Ouro,    100,   "Swamp",
            "Swamp",               Same,   NoProgress,                                           "Reach lane 329")
ACHIEVEMENT(santas_land,         "Santa's Land",        Ouro,    100,   "Santas_Land",
            "Santa_s_Land",        Same,   NoProgress,                                           "Reach lane 509")
ACHIEVEMENT(five_hundred_mile,   "500 Mile",            Prata,   50,    "Five_Hundred_Mile",
            "Miles_500",           Same,   Count(keys::Number_of_Lanes, 4, "5000"),              "Cross 5000 lanes in all")
ACHIEVEMENT(around_world,        "Around World",        Ouro,    100,   "Around_World",
            "Around_the_world",    Same,   CountOnTwoLines(keys::Number_of_Lanes, 6, "100000"),  "Cross 100000 lanes in all")
ACHIEVEMENT(random_encounter,    "Random Encounter",    Ouro,    100,   "Random_Encounter",
            "Random_Encounter",    Same,   NoProgress,                                           "Meet the rarest random sheep")
ACHIEVEMENT(difficult_choice,    "Difficult Choice",    Bronze,  20,    "Difficult_Choice",
            "Difficult_Choice",    Same,   NoProgress,                                           "Hold a coin in the machine\nfor 10 seconds")
ACHIEVEMENT(gambling_addict,     "Gambling Addict",     Bronze,  20,    "Gambling_Addict",
            "Gambling_Addict",     Same,   Count(keys::Times_Using_Gambling_Machine, 2, "15"),   "Take 15 prizes from the machine")
ACHIEVEMENT(celebrate_diversity, "Celebrate Diversity", Bronze,  20,    "Celebrate_Diversity",
            "Celebrate_Diversity", Same,   Count(keys::Character_Unlock, 2, "10"),               "Own 10 characters")
ACHIEVEMENT(gotta_catch_em_all,  "Gotta Catch'em All",  Ouro,    100,   "Gotta_Catch_em_all",
            "Gotta_Catch_em_All",  Same,   Count(keys::Character_Unlock, 2, "50"),               "Own 50 characters")
ACHIEVEMENT(facefriends,         "Face Friends",        Prata,   50,    "Facefriends",
            "Face_Friends",        Same,   NoProgress,                                           "Play with your friends")
ACHIEVEMENT(joining_herd,        "Joining Herd",        Prata,   50,    "Joining_Herd",
            "Joining_the_Herd",    Same,   NoProgress,                                           "Join the herd online")
ACHIEVEMENT(time_waster,         "Time Waster",         Prata,   50,    "Time_Waster",
            "Time_Waster",         Same,   Seconds(keys::Time_in_Game, 4, "3600"),               "Play for an hour")
ACHIEVEMENT(welcome_friend,      "Welcome Friend",      Ouro,    100,   "Welcome_Friend",
            "Welcome_Friend",      Same,   Count(keys::Amigos_Vencidos, 1, "3"),                 "Beat 3 friends")
ACHIEVEMENT(bite_the_dust,       "Bite The Dust",       Bronze,  20,    "Bite_the_Dust",
            "Bite_the_dust",       Same,   NoProgress,                                           "Lose to a friend")
ACHIEVEMENT(not_so_friendly,     "Not_So_Friendly",     Prata,   50,    "Not_So_Friendly",
            "Not_so_friendly",     Same,   Count(keys::Beat_Friends, 2, "10"),                   "Beat 10 friends")
ACHIEVEMENT(ten_chiinng,         "Ten'Chiinng",         Bronze,  20,    "Ten_Chiinng",
            "Ten_Chiinng",         Same,   NoProgress,                                           "Pick up 10 coins in one run")
ACHIEVEMENT(love_fruits,         "Love Fruits",         Bronze,  20,    "Love_Fruits",
            "Love_Fruits",         Same,   NoProgress,                                           "Collect a daily bonus")
ACHIEVEMENT(deserved,            "Deserved",            Ouro,    100,   "Deserved",
            "Deserved",            Same,   NoProgress,                                           "Collect the third day's bonus")
ACHIEVEMENT(healthy,             "Healthy",             Ouro,    100,   "healthy",
            "Healthy",             Same,   WeekdayMarks("7"),                                    "Collect daily bonuses\non all seven weekdays")
ACHIEVEMENT(we_love_you,         "We Love You",         Bronze,  20,    "we_love_you",
            "We_Love_You",         Same,   NoProgress,                                           "Rate the game")
ACHIEVEMENT(ad_friend,           "Ad Friend",           Prata,   50,    "Ad_friend",
            "Ad_Friend",           Same,   Count(keys::Ad_Friend_Clicks, 0, "5"),                "Watch 5 bonus videos")
ACHIEVEMENT(watch_sheep,         "watch_sheep",         Bronze,  20,    "Watch_Sheep",
            "Watch_Sheep",         Same,   NoProgress,                                           "Visit every screen")
ACHIEVEMENT(comeback,            "Comeback",            Bronze,  20,    "Comeback",
            "Comeback",            Same,   NoProgress,                                           "Come back to play again")
ACHIEVEMENT(god_sheep,           "God Sheep",           Platina, 1000,  "God_Sheep",
            "God_Sheep",           Same,   Count(keys::Contador_Achievement_GodSheep, 2, "41"),  "Unlock every other achievement")
// clang-format on
