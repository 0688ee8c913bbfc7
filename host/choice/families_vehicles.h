/*
 * Tables for the vehicle families map a host topic to a resource word and a label, and TableFamily
 * does the work on them. What separates two requests differs by family: ColoringGame gives its
 * vehicles one word and tells them apart by label, while DrivingGame does the reverse for most of
 * its rows. A few rows also ask for a key, which is compared in its converted form. ExcavatorGame
 * departs from the usual order, as it writes its settings while it is being constructed instead of
 * when the chooser asks for it.
 */
#pragma once

// The families of the driving, rescue and vehicle-town games.

#include "host/choice/game_type.h"

namespace Quorbel {

struct CountingGame : TableFamily {
    static constexpr Code LABEL_ZOO = "lb_counting_zoo";
    static constexpr StoredLabel CountingGame_LABEL{"lb_counting"};
    // Vehicle has two rows: with key "default" it gives "car" and "lb_counting_1600", with another
    // key it gives "car" and no label of the row's own. The keyed row has to stay above the plain
    // one, and ANY_TOPIC last.
    static constexpr TopicRule TOPICS[] = {
        TopicRule{Topic::Vehicle, "car", "lb_counting_1600"}.ForKey("default"),
        {Topic::Vehicle, "car"},
        {Topic::Animal, "animal", LABEL_ZOO},
        {ANY_TOPIC, SAME_TOPIC, "lb_counting"},
    };
    CountingGame(Code type, Code topic, Code key) : TableFamily(CountingGame_LABEL, TOPICS, type, topic, key) {}
};

struct FireGame : TableFamily {
    static constexpr StoredLabel FireGame_LABEL{"lb_fire"};
    // The labels follow no common pattern ("lb_firetruck" has no second underscore), so they
    // cannot be built from the resource word.
    static constexpr TopicRule TOPICS[] = {
        {Topic::Vehicle, "car", "lb_fire"},
        {Topic::FIRETRUCK, "firetruck", "lb_firetruck"},
        {Topic::HELICOPTER, "helicopter", "lb_firehelicopter"},
    };
    FireGame(Code type, Code topic, Code key) : TableFamily(FireGame_LABEL, TOPICS, type, topic, key) {}
};

struct FireNewGame : TableFamily {
    static constexpr StoredLabel FIRENEW_LABEL{"lb_firenew"};
    // Vehicle is "vehicle" here, not "car" as in FireGame.
    static constexpr TopicRule TOPICS[] = {
        {Topic::Vehicle, "vehicle"},
        {Topic::Habit, "habit"},
    };
    FireNewGame(Code type, Code topic, Code key) : TableFamily(FIRENEW_LABEL, TOPICS, type, topic, key) {}
};

struct ExcavatorGame : TableFamily {
    static constexpr StoredLabel EXCAVATOR_GAME_LABEL{"lb_excavator"};
    static constexpr TopicRule TOPICS[] = {
        {Topic::Vehicle, "car"},
    };
    // The qualified call is needed: an unqualified one would reach this class's own empty override
    // and write nothing. The settings are therefore written during the chooser's build step, and
    // the chooser's later SetupAdressableLabel call adds no second write.
    ExcavatorGame(Code type, Code topic, Code key) : TableFamily(EXCAVATOR_GAME_LABEL, TOPICS, type, topic, key) {
        TableFamily::SetupAdressableLabel();
    }
    void SetupAdressableLabel() override {} // the constructor has written the settings

    // Bound before the constructor's body runs, so it is usable there. A value set through it
    // after construction comes later than the write to the settings.
    std::optional<int>& resourceWay = LoadWay();
};

struct DrivingGame : TableFamily {
    static constexpr StoredLabel DRIVING_LABEL{"lb_driving"};
    // FIRETRUCK is the exception: it uses "lb_driving" and fixes the load way to FROM_BUILT_IN.
    // The other rows share "lb_driving_pre" and name no load way.
    static constexpr TopicRule TOPICS[] = {
        TopicRule{Topic::FIRETRUCK, "firetruck", "lb_driving"}.Loaded(FROM_BUILT_IN),
        {Topic::POLICECAR, "policecar", "lb_driving_pre"},
        {Topic::AMBULANCE, "ambulance", "lb_driving_pre"},
        {Topic::CAR, "car", "lb_driving_pre"},
        {Topic::GARBAGETRUCK, "garbagetruck", "lb_driving_pre"},
        {Topic::MAILTRUCK, "mailtruck", "lb_driving_pre"},
        {Topic::SCHOOLBUS, "schoolbus", "lb_driving_pre"},
        {Topic::BULLDOZER, "bulldozer", "lb_driving_pre"},
        {Topic::HELICOPTER, "helicopter", "lb_driving_pre"},
        {Topic::EXCAVATOR, "excavator", "lb_driving_pre"},
    };
    DrivingGame(Code type, Code topic, Code key) : TableFamily(DRIVING_LABEL, TOPICS, type, topic, key) {}
};

struct ColoringGame : TableFamily {
    static constexpr Code COLORING_LABEL = "lb_coloring";
    static constexpr Code COLORING_CAR_LABEL = "lb_coloring_car";
    static constexpr StoredLabel ColoringGame_LABEL{"lb_coloring"};
    // The vehicle rows give the same word, "car", so the label carries the difference. SCHOOLBUS
    // has no row as a topic; it is offered as Vehicle with a SCHOOLBUS key, which gives "car" and
    // "lb_coloring_car". A topic without a row ends at the catch-all with "lb_coloring".
    static constexpr TopicRule TOPICS[] = {
        {Topic::Vehicle, "car", COLORING_CAR_LABEL},
        {Topic::GARBAGETRUCK, "car", "lb_coloring_garbagetruck"},
        {Topic::HELICOPTER, "car", "lb_coloring_helicopter"},
        {Topic::POLICECAR, "car", "lb_coloring_policecar"},
        {Topic::MAILTRUCK, "car", "lb_coloring_mailtruck"},
        {Topic::FIRETRUCK, "car", "lb_coloring_firetruck"},
        {Topic::EXCAVATOR, "car", "lb_coloring_excavator"},
        {Topic::BULLDOZER, "car", "lb_coloring_bulldozer"},
        {Topic::AMBULANCE, "car", "lb_coloring_ambulance"},
        {Topic::SEDAN, "car", "lb_coloring_sedan"},
        {ANY_TOPIC, SAME_TOPIC, COLORING_LABEL},
    };
    ColoringGame(Code type, Code topic, Code key) : TableFamily(ColoringGame_LABEL, TOPICS, type, topic, key) {}

    // Refers to the optional that LoadWay returns; it holds no value of its own.
    std::optional<int>& resourceWay = LoadWay();
};

struct MotorValeGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{"lb_motorvale"};
    // Words and labels mix upper and lower case, as in "fireTruck_wash", and must be kept letter
    // for letter. POLICECAR is split by key: "wash" gives "policeCar_wash", "catch" gives
    // "policeCar" with a label ending in "_catch". It has no unkeyed row, so a third key for it
    // needs a row of its own. For GAME and QUIZ the key does not affect which row is taken.
    static constexpr TopicRule TOPICS[] = {
        {Topic::CAR, "car_wash", "lb_motorvale_car_wash"},
        {Topic::AMBULANCE, "ambulance_wash", "lb_motorvale_ambulance_wash"},
        {Topic::BULLDOZER, "bulldozer_wash", "lb_motorvale_bulldozer_wash"},
        {Topic::EXCAVATOR, "excavator_wash", "lb_motorvale_excavator_wash"},
        {Topic::FIRETRUCK, "fireTruck_wash", "lb_motorvale_fireTruck_wash"},
        {Topic::MAILTRUCK, "mailTruck_wash", "lb_motorvale_mailTruck_wash"},
        {Topic::SCHOOLBUS, "schoolBus_wash", "lb_motorvale_schoolBus_wash"},
        {Topic::HELICOPTER, "helicopter_wash", "lb_motorvale_helicopter_wash"},
        {Topic::GARBAGETRUCK, "garbageTruck_wash", "lb_motorvale_garbageTruck_wash"},
        TopicRule{Topic::POLICECAR, "policeCar_wash", "lb_motorvale_policeCar_wash"}.ForKey("wash"),
        TopicRule{Topic::POLICECAR, "policeCar", "lb_motorvale_policeCar_catch"}.ForKey("catch"),
        {Topic::GAME, "game", "lb_motorvale_game"},
        {Topic::QUIZ, "quiz", "lb_motorvale_quiz"},
    };
    MotorValeGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

struct ToycarGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{"lb_toycar"};
    // BRIDGE is offered with the keys WOOD, BLOCK and JUNGLE; these share one row, so only the key
    // handed on tells them apart.
    static constexpr TopicRule TOPICS[] = {
        {Topic::RUN, "run", "lb_toycar_run"},
        {Topic::BRIDGE, "bridge", "lb_toycar_bridge"},
        {Topic::WASH, "wash", "lb_toycar_wash"},
    };
    ToycarGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

struct TrashGame : TableFamily {
    static constexpr StoredLabel GAME_LABEL{"lb_trash_recycling"};
    // A single catch-all row: the result is "recycling" whatever the topic.
    static constexpr TopicRule TOPICS[] = {
        {ANY_TOPIC, "recycling"},
    };
    TrashGame(Code type, Code topic, Code key) : TableFamily(GAME_LABEL, TOPICS, type, topic, key) {}
};

}
