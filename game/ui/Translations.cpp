/*
 * Looks up the game's displayed texts by key and language code. Writing is the only lookup: for
 * "sp" it asks spanish_texts::find first, and when that has no text, or the language is "en", it
 * scans kRows and then kHomeRows for the English one. Both tables are constant data built at
 * compile time, so an English lookup depends on no set-up, no Translations object and no earlier
 * call. The order of rows matters when a key occurs twice, because the scan keeps the last match.
 * rows() and homeRows() expose the same two tables for walking them directly, without the language
 * choice or the last-match rule.
 */
#include "game/ui/Translations.h"

#include <array>

#include "game/ui/SpanishTexts.h"

namespace {

// Rows in table order. A lookup returns a row's text unchanged, odd spellings and stray spaces
// included, since labels are laid out around them. The reset question has two rows; the later one
// is the current wording.
constexpr std::array<TranslationRow, 255> kRows{{
    {"she_got", "SHE GOT"},
    {"disturbed", "DISTURBED"},
    {"she_is", "SHE IS"},
    {"scared", "SCARED"},
    {"terrified", "TERRIFIED"},
    {"she_had", "SHE HAD"},
    {"sweetdreams", "SWEET DREAMS"},
    {"she_had_a", "SHE HAD A"},
    {"sound_sleep", "SOUND SLEEP"},
    {"medals", "MEDALS"},
    {"sleepy", "SLEEPY"},
    {"nervous_breakdown", "NERVOUS\nBREAKDOWN"},
    {"gameLostText", "IT'S OKAY!\nYOU LOST YOUR PROGRESS BUT YOU STILL GOT EVERYTHING YOU EARNED"},
    {"try_again", "TRY AGAIN"},
    {"ad_replay", "GET 1 MOTIVATION BACK"},
    {"mayas", "VURE'S"},
    {"motivation", "MOTIVATION"},
    {"change_hero", "CHANGE\nTOY"},
    {"monday", "MONDAY"},
    {"week_1", "WEEK 1"},
    {"total", "TOTAL:"},
    {"next_day", "NEXT DAY"},
    {"restart", "RESTART"},
    {"quit", "QUIT"},
    {"resume", "  RESUME"},
    {"game_paused", "GAME\nPAUSED"},
    {"touch_accept", "TOUCH TO ACCEPT"},
    {"you_unlocked", "YOU\nEARNED"},
    {"new_level", "NEW LEVEL!"},
    {"rew_f_retry", "NEVER GIVE UP\nMEDAL"},
    {"rew_f_retry_des", "It always seems impossible until it's done."},
    {"new_hero", "NEW TOYS!\nUNLOCKED"},
    {"new_hero1", "NEW TOYS 1!"},
    {"new_hero1_des", "Powerful, yet cute! Your first toy collection."},
    {"new_hero2", "E-CLASS TOYS"},
    {"new_hero3", "O-CLASS TOYS"},
    {"new_hero4", "S-CLASS TOYS"},
    {"new_hero2_des", "An upgrade you always wanted. Truely Exceptional!"},
    {"new_hero3_des", "The are the coolest out of the world toys!"},
    {"new_hero4_des", "Super rare, super fantastical!"},
    {"b_lev1", "KEEP IT UP\nMEDAL"},
    {"b_lev1_des", "Stopped 50 Monsters. Not bad rookie!"},
    {"b_lev2", "IMPRESSIVE\nMEDAL"},
    {"b_lev2_des", "Stopped 200 monsters. You just hit double century! "},
    {"b_lev3", "WONDERFUL\nMEDAL"},
    {"b_lev3_des", "800 Monsters. So close to 1K!"},
    {"b_lev4", "SUPERB\nMEDAL"},
    {"b_lev4_des", "3000 monsters. Oh my! You are killing it... pun unintended"},
    {"b_lev5", "MARVELLOUS\nMEDAL"},
    {"b_lev5_des", "1000 monsters! You are just - EPIC"},
    {"gn0", "GOOD NIGHT WEEK\nMEDAL"},
    {"gn0_des", "You have finished 1 week without missing any stars"},
    {"gn1", "GREAT FORTNIGHT\nMEDAL"},
    {"gn1_des", "You have finished 2 weeks without missing any stars"},
    {"gn2", "HAT-TRICK SLUMBER\nMEDAL"},
    {"gn2_des", "You have finished 3 weeks without missing any stars"},
    {"gn3", "DREAM FOUREVER\nMEDAL"},
    {"gn3_des", "You have finished 4 weeks without missing any stars"},
    {"gn4", "SLEEPY HI-FIVE\nMEDAL"},
    {"gn4_des", "You have finished 5 weeks without missing any stars"},
    {"gn5", "FRESH @ 6AM\nMEDAL"},
    {"gn5_des", "You have finished 6 weeks without missing any stars"},
    {"gn6", "7TH HEAVEN\nMEDAL"},
    {"gn6_des", "You have finished 7 weeks without missing any stars"},
    {"gameComplete", "YOU DID IT!\nMEDAL"},
    {"gameComplete_des",
     "You have defeated the Queen Monster! Vure is safe and you too can have sweet dreams!"},
    {"levLoc0", "HOME SWEET HOME\nMEDAL"},
    {"levLoc0_des",
     "This is Vure’s home. She’s been here since the day she was born, and every creaky "
     "floorboard and every shadow on the wall is a friend to her. The monsters think a little "
     "house is an easy place to start. They are wrong."},
    {"levLoc1", "CREEPY WOODS\nMEDAL"},
    {"levLoc1_des",
     "A small wood house in the middle of the creepy woods, where the owls hoot all night and "
     "the trees whisper to each other. Vure’s family spends a week of holidays here, and the "
     "monsters of the forest came to say hello."},
    {"levLoc2", "GRANMA'S ATTIC\nMEDAL"},
    {"levLoc2_des",
     "Vure’s Grandma is the bestest grandma in the whole world. Her attic is full of old "
     "trunks, dusty dolls and forgotten toys, which makes it the perfect hiding place for "
     "monsters. Not on your watch!"},
    {"levLoc3", "FLOATING FUN\nMEDAL"},
    {"levLoc3_des",
     "This is Vure’s first ever Cruise! She sleeps in a tiny cabin with a round window and "
     "dreams of dolphins, while the monsters try their luck on the high seas. Even floating, "
     "she is never alone."},
    {"levLoc4", "TREE HOUSE\nMEDAL"},
    {"levLoc4_des",
     "Vure’s favoride place is the Tree House. She built it with her dad, one plank at a time, "
     "and it is where she keeps her secret plans. It is also where the monsters will make "
     "their last stand."},
    {"heroBadge0", "BATTLE BEAR\nMEDAL"},
    {"heroBadge0_des",
     "He is a descendant of a proud line of teddy bears who have guarded children’s beds for "
     "generations. Soft on the outside, brave on the inside, he never blinks when the lights "
     "go out."},
    {"heroBadge1", "BOXING GURU\nMEDAL"},
    {"heroBadge1_des",
     "A kangaroo with boxing gloves. Do the monsters need any more reasons not to stick "
     "around?"},
    {"heroBadge2", "MASTER MONK\nMEDAL"},
    {"heroBadge2_des",
     "He has mastered the art Gun-fu, a secret style passed down from monkey to monkey in the "
     "mountains. He meditates all day and fires all night, and no monster has ever seen him "
     "coming."},
    {"heroBadge3", "SERIOUS STRIPES\nMEDAL"},
    {"heroBadge3_des",
     "Monsters can be scary but they are nothing compared to a tiger who takes his job "
     "seriously. Every stripe on him was earned in a battle under the bed."},
    {"heroBadge4", "FURIOUS FURBALL\nMEDAL"},
    {"heroBadge4_des",
     "It is said that Santa wrapped him himself on a snowy night at the North Pole. This polar "
     "bear brought the cold of the Arctic with him, and the monsters freeze when they hear him "
     "growl."},
    {"heroBadge5", "SUPER COW\nMEDAL"},
    {"heroBadge5_des",
     "A chilled out cow who loves singing to the moon. Do not let the lullabies fool you: when "
     "the monsters show up, she stops mooing and starts shooting."},
    {"heroBadge6", "BIG BUNNY\nMEDAL"},
    {"heroBadge6_des",
     "If you thought this bunny is the cute and cuddly type, think again. He has big ears to "
     "hear every monster coming and big feet to stamp them back into the dark."},
    {"heroBadge7", "TURTLE NECK\nMEDAL"},
    {"heroBadge7_des",
     "She is a little slow, a little sleepy and a little grumpy, but her shell is the hardest "
     "in the toy box. Slow and steady keeps the monsters away."},
    {"heroBadge8", "CHUBBY TUBBY\nMEDAL"},
    {"heroBadge8_des",
     "It's so cute, it's so cute, it's so cute that the monsters stop to stare... and that is "
     "exactly when this chubby panda strikes. Bamboo snacks not included."},
    {"heroBadge9", "BIGFOOT FIREMAN\nMEDAL"},
    {"heroBadge9_des",
     "He means business. An ex-fireman who is used to putting out fires now puts out monsters "
     "instead. His trunk never misses and his boots never sleep."},
    {"heroBadge10", "NIGHT WATCHER\nMEDAL"},
    {"heroBadge10_des",
     "He is an owl who has mastered the night. He sees in the dark, turns his head all the way "
     "around and always knows where the next monster is hiding."},
    {"heroBadge11", "RAIN-BOW ARCHER\nMEDAL"},
    {"heroBadge11_des",
     "The most magical toy of them all. Her rainbow arrows light up the darkest nights, and "
     "monsters who have seen them swear they will never come back."},
    {"secretAllStar", "ORIGINAL DESIGN\nMEDAL"},
    {"secretAllStar_des",
     "Congratulations! You have been relentless in standing guard, night after night, and you "
     "never missed a single star. Vure thinks you are the best friend anyone could ever have."},
    {"progress_text", "Midnight approaching: "},
    {"week_", "WEEK "},
    {"tuesday", "TUESDAY"},
    {"wednesday", "WEDNESDAY"},
    {"thursday", "THURSDAY"},
    {"friday", "FRIDAY"},
    {"saturday", "SATURDAY"},
    {"sunday", "SUNDAY"},
    {"week_2", "WEEK 2"},
    {"week_3", "WEEK 3"},
    {"week_4", "WEEK 4"},
    {"week_5", "WEEK 5"},
    {"week_6", "WEEK 6"},
    {"week_7", "WEEK 7"},
    {"week_8", "WEEK 8"},
    {"play_again", "PLAY AGAIN"},
    {"start", "START"},
    {"buy", "BUY"},
    {"offline", "Offline"},
    {"unlock", "UNLOCK"},
    {"not_enough", "NOT ENOUGH"},
    {"get_it", "GET IT"},
    {"free", "FREE"},
    {"forthislevel", "for this level"},
    {"play", "PLAY"},
    {"day", "DAY"},
    {"mayas_motivation", "VURE'S MOTIVATION"},
    {"toy", "TOY"},
    {"change", "CHANGE"},
    {"monday_s", "Monday"},
    {"tuesday_s", "Tuesday"},
    {"wednesday_s", "Wednesday"},
    {"thursday_s", "Thursday"},
    {"friday_s", "Friday"},
    {"saturday_s", "Saturday"},
    {"sunday_s", "Sunday"},
    {"savecheckpoint", "SAVE CHECKPOINT"},
    {"get_1motivation", "GET +1 MOTIVATION"},
    {"allmondays", "ALL\nMONDAYS"},
    {"getbothfree", "GET BOTH FREE"},
    {"selectone", "SELECT ONE"},
    {"confirm", "CONFIRM"},
    {"skip", "SKIP"},
    {"start_over", "START OVER"},
    {"toys", "TOYS"},
    {"unlocks_at_level", "Unlocks at Level"},
    {"pups", "POWER-UP SLOTS"},
    {"medal_ui", "MEDALS"},
    {"set", "SETTINGS"},
    {"ratethegame", "RATE THE GAME"},
    {"reportissue", "REPORT ISSUE"},
    {"gamereset", "GAME\nRESET"},
    {"yes", "YES"},
    {"no", "NO"},
    {"areyousureyouwanttodelete", "ALL THE PROGRESS WILL BE LOST.\nDO YOU WANT TO RESET?"},
    {"music", "MUSIC"},
    {"notif", "NOTIFICATIONd"},
    {"slowmo", "SLOW-MO"},
    {"dreamburst", "DREAM BURST"},
    {"extraz", "EXTRA Z"},
    {"selectthis", "Select this"},
    {"fe_floater", "Common Boogies"},
    {"fe_floater_des",
     "Usually found in dark places, creepy trees and under the bed. They float around slowly, "
     "looking for a sleeping child to give nightmares to."},
    {"fe_d_floater", "Crazy Boogies"},
    {"fe_d_floater_des",
     "Distant cousins of Floaters. Like them, they love the dark, but they can never make up "
     "their mind about where to go and zig-zag all the way to the bed."},
    {"fe_freezer", "Naughty Neons"},
    {"fe_freezer_des", "A very shy wanderer. They are always guarded… even when they don’t need to."},
    {"fe_crawler", "Crawling Slimys"},
    {"fe_crawler_des",
     "All they are looking for is a warm bed to crawl into. They leave a trail of slime on the "
     "floor and are much faster than they look."},
    {"fe_spiders", "Vertical Creeps"},
    {"fe_spiders_des",
     "They are commonly mistaken as house spiders, but they drop from the ceiling on a thread "
     "of nightmares. Look up once in a while!"},
    {"fe_planes", "Pilot Boogies"},
    {"fe_planes_des",
     "Someone, please confiscate his pilot license… it’s a miracle he has not crashed into the "
     "wardrobe yet. He drops trouble from the sky."},
    {"fe_s_floater", "Guarded Boogies"},
    {"fe_s_floater_des", "There’s something to be learnt from them. Safety comes first! Wear your helmets."},
    {"fe_bag", "Horror Package"},
    {"fe_bag_des",
     "Tiny monsters are annoying as hell. That’s why they travel in a package: pop it open and "
     "out they all come at once."},
    {"fe_s_crawler", "Guarded Slimys"},
    {"fe_s_crawler_des", "Safety comes first! Wear your helmets... wait what are they wearing?"},
    {"fe_s_d_floater", "Mad Boogies"},
    {"fe_s_d_floater_des", "They are just crazy boogies with helmets"},
    {"fe_bombers", "Explosive Minions"},
    {"fe_bombers_des",
     "They are the most motivated monsters there are. They push their bombs all the way to the "
     "bed with a big smile. Stop them before they get close!"},
    {"fe_s_spider", "See-saw creeps"},
    {"fe_s_spider_des",
     "Big brother of Vertical Creeps, vicious hunters that swing from side to side on their "
     "threads. They are hard to hit and even harder to forget."},
    {"fe_bigBoss", "BIG BOSS"},
    {"fe_bigBoss_des",
     "The Queen of Monstro-city. She likes to keep her hands clean and send her minions first, "
     "but on the final night she comes for Vure herself."},
    {"pu_powerUp_unlock", "SLO-MO \nNew Power-Up"},
    {"pu_powerUp_unlock_des",
     "A very powerful spell under your belt that slows the whole night down. The monsters "
     "crawl while you keep on shooting."},
    {"dreamBurst_unlock", "DREAM BURST \nNew Power-Up"},
    {"dreamBurst_unlock_des",
     "Good dreams are very valuable. It fills you up with joy and clears away all the "
     "monsters!"},
    {"extraZ_unlock", "EXTRA Z \nNew Power-Up"},
    {"extraZ_unlock_des", "It is like a lullaby, to help you get a sound sleep!"},
    {"lastday", "FINAL DAY"},
    {"congratulations", "CONGRATULATIONS"},
    {"yay", "YAY!"},
    {"hero_1_unlock", "NEW TOYS UNLOCKED"},
    {"check_point_created", "CHECK POINT CREATED"},
    {"plus1motivation", "+1 MOTIVATION"},
    {"full_motivation", "FULL MOTIVATION"},
    {"close", "CLOSE"},
    {"SomethingWentWrong", "Something went wrong!"},
    {"appearsOffline", "It appears you are offline! Make sure you are connected to internet..."},
    {"continue", "CONTINUE"},
    {"having_fun", "HAVING FUN ?"},
    {"please_rate_us", "PLEASE RATE US AND TELL US WHAT YOU THINK"},
    {"rate", "RATE"},
    {"sure", "SURE"},
    {"str_m_1_a",
     "It was terrifying! Every night when I closed my eyes, the monsters came out from under "
     "my bed and from behind the wardrobe. I decided I had to do something about it, so I "
     "started drawing plans for an ANTI-MONSTER MACHINE."},
    {"str_m_1_b",
     "But building it would take some time, and I need my sleep to think clearly during the "
     "day. Without sleep, no machine. Without the machine, no sleep!"},
    {"str_m_1_c",
     "That's why I have asked my very best friend, you, to watch over me with my toys while I "
     "sleep. Together we will keep the monsters away until the machine is ready."},
    {"str_m_2_a",
     "I have been studying about different monsters in my big book of creatures. Some float, "
     "some crawl and some hang from the ceiling. The more I know about them, the better my "
     "machine will be."},
    {"str_m_2_b",
     "My friend had been successful in preventing the monsters from reaching me all week. I "
     "woke up fresh every morning and finished the first part of the machine!"},
    {"str_m_3_a",
     "Last week was amazing! I had such sweet dreams that I woke up with three new ideas for "
     "the machine. I wrote them all down before I could forget them."},
    {"str_m_3_b",
     "For the last 2 weeks, my friend has been guarding me every single night. The monsters "
     "must be getting angry, because more of them come every night."},
    {"str_m_4_a", "I am on my way to meet my grandma who lives in the snowy mountains."},
    {"str_m_4_b",
     "I can't wait to play in the snow and drink grandma's hot chocolate. I packed my toys and "
     "my plans, because the machine cannot wait even on holidays."},
    {"str_m_4_c",
     "I am sure seeing my progress, the monsters will follow me all the way up the mountain. "
     "Let them come. My friend and my toys are coming with me."},
    {"str_m_5_a",
     "Things are looking good. I am building the engine of the machine from an old alarm clock "
     "and a music box I found in grandma's attic."},
    {"str_m_5_b",
     "On the other hand, the monsters must have heard about it. They are bigger now, and some "
     "of them even wear helmets!"},
    {"str_m_5_c",
     "The Mayor of the Monstera-city must be very worried. I heard the monsters whispering her "
     "name under my bed last night."},
    {"str_m_6_a",
     "I was so close to putting the last pieces together when mom told me we are going on a "
     "cruise! The machine will have to come with me in my suitcase."},
    {"str_m_6_b",
     "But what if the trip was arranged by the monsters to keep me away from my workshop? I "
     "will keep working in my cabin, just in case."},
    {"str_m_7_a",
     "The cruise trip was awesome! But now, back home, the monsters are everywhere, as if the "
     "whole of Monstera-city came to visit while we were away."},
    {"str_m_7_b",
     "I can't wait to see the reaction of the monsters when I switch the machine on. Only a "
     "few more nights and a few more screws."},
    {"str_m_8_a",
     "ANTI-MONSTER MACHINE is complete! All it needs now is one last night of good sleep, so "
     "that I can switch it on in the morning with a clear head."},
    {"str_m_8_b",
     "I wonder what Mayor of the Monstera-city will do now. I have a feeling that tonight she "
     "will come herself. Please, my friend, stay with me one last time."},
    {"str_m_9_a",
     "IT WORKED! My 'ANTI-MONSTER MACHINE' is active. The monsters are gone and the Queen of "
     "Monstera-city has gone back to where she came from. Thank you, my friend, for every "
     "night you watched over me. Now we can both have sweet dreams."},
    {"str_m_9_b", "- The End -"},
    {"troubleinternet", "Trouble connecting to internet"},
    {"alert", "ALERT"},
    {"okay", "OKAY"},
    {"something_wrong", "SOMETHING WENT WRONG."},
    {"try_again_later", "PLEASE TRY AGAIN LATER."},
    {"areyousurequit", "Are you sure you want to leave Vure alone\nwith the monsters?"},
    {"dontgiveup", "Hey, don't give up just yet!\nYou can do this."},
    {"back", "BACK"},
    {"reallyleaving", "Do you really have to leave?\nVure needs to be protected."},
    {"missionisnotover", "The mission isn't over yet! Are you sure\nyou don't want to see it to the end?"},
    {"begin", "BEGIN"},
    {"daystogo", "DAYS TO GO"},
    {"tip1", "Tip: A surge of monsters tends to come towards the end of the level..."},
    {"tip2", "Tip: Try not to use power up at the start itself. No pressure though..."},
    {"tip3", "Tip: Practice makes you awesome... monsters hate that."},
    {"tip4", "Tip: Keep an eye for new toys. More the merrier."},
    {"tip5", "Tip: Support the developer and designer of this game."},
    {"tip6", "Tip: If you are enjoying the journey, do give us a good rating and review."},
    {"tip7", "Tip: Different power ups can sometime create havoc when used together."},
    {"tip8", "Tip: Some people believe ghosts are not real... but why take chances."},
    {"tip9", "Tip: Mayor of the Monsteracity is the scariest of all the monsters."},
    {"tip10", "Tip: Vure is building ANTI MONSTER MACHINE. So it's important that she gets her sleep."},
    {"tip11", "Tip: Check out the badges to learn more about the toys and the monsters."},
    {"areyousureyouwanttodelete",
     "ALL YOUR PROGRESS AND Z-COINS WILL BE LOST!\nARE YOU SURE YOU WANT TO RESET?"},
}};

}  // namespace

// Texts of our own controls and hints (home screens, power-up tutorial) that the table above has
// no row for.
constexpr std::array<TranslationRow, 55> kHomeRows{{
    {"sound", "SOUND"},
    {"fullscreen", "FULL SCREEN"},
    {"controls", "AIMING"},
    {"privacy", "PRIVACY POLICY"},
    {"storybook", "STORY BOOK"},
    {"infy", "INFINITE AMMO"},
    {"slot_bought", "NEW POWER-UP SLOT!"},
    {"all_slots_open", "ALL THREE SLOTS OPEN"},
    {"slots_later", "POWER-UP SLOTS OPEN ON DAY 2"},
    {"leave_game", "LEAVE THE GAME?"},
    {"tutor_powerUp", "TAP THE POWER-UP!"},
    {"language", "LANGUAGE"},
    {"tagline", "Keep the monsters of the night away from Vure's dreams"},
    {"one_video", "1 video"},
    {"slot_hint", "open a slot for this day"},
    {"day_caption", "Day "},
    {"touch_continue", "Touch to continue"},
    {"sound_on", "SOUND ON"},
    {"sound_off", "SOUND OFF"},
    {"touch_aim_fire", "TOUCH TO AIM AND FIRE"},
    {"zs_sleep", "THE Zs ARE VURE'S SLEEP.\nKEEP THE MONSTERS AWAY!"},
    {"toy_name_0", "BATTLE BEAR"},
    {"toy_name_1", "BOXING GURU"},
    {"toy_name_2", "MASTER MONK"},
    {"toy_name_3", "SERIOUS STRIPES"},
    {"toy_name_4", "FURIOUS FURBALL"},
    {"toy_name_5", "SUPER COW"},
    {"toy_name_6", "BIG BUNNY"},
    {"toy_name_7", "TURTLE NECK"},
    {"toy_name_8", "CHUBBY TUBBY"},
    {"toy_name_9", "BIGFOOT FIREMAN"},
    {"toy_name_10", "NIGHT WATCHER"},
    {"toy_name_11", "RAIN-BOW ARCHER"},
    {"gun_pop", "A pop gun: each shot hits the first monster in its line."},
    {"gun_boomerang", "Throws boomerangs that hit on the way out and on the way back."},
    {"gun_bomb", "Throws sticky bombs that burst and hit every monster near them."},
    {"gun_laser", "A laser beam. Keep firing to charge a big beam."},
    {"gun_magic", "Magic stars: the first ones fly through monsters. Rest to cool down."},
    {"toy_damage", "DAMAGE"},
    {"toy_rate", "RATE"},
    {"toy_clip", "CLIP"},
    {"pu_about_infy", "Fires on its own, fast, a while."},
    {"pu_about_slowmo", "Monsters slow down for a while."},
    {"pu_about_burst", "A dream ring pushes them back."},
    {"pu_about_extraz", "One more Z of sleep for Vure."},
    {"aim_help", "1: at your finger\n2: just above it"},
    {"flag_legend", "The flag: the week's checkpoint, where you start again."},
    {"earn_win_day", "Win Day "},
    {"earn_retry", "Lose a day, then try it again and win it"},
    {"earn_kills", "Stop more than "},
    {"earn_kills_end", " monsters"},
    {"earn_week", "Win every day of week "},
    {"earn_week_end", " with three stars"},
    {"earn_toy", "Win a day with "},
    {"earn_all_stars", "Win all fifty days with three stars"},
}};

// Works in three steps: reject an unknown language, try the Spanish column, then scan the English
// tables. Keys are compared whole and case-sensitively, so "week_" and "week_1" are separate keys
// and "Back" does not find "back". The result is a fresh string the caller owns, with line breaks
// and outer spaces kept as written, so "resume" in English gives "  RESUME" with its two leading
// spaces. Some texts hold typographic apostrophes and ellipses, which take several bytes in UTF-8,
// so size() can exceed the number of characters shown.
std::string Translations::Writing(const std::string& str, const std::string& lanCode) {
  // The code is matched exactly, and the Spanish one here is "sp", not the ISO code "es". Passing
  // "es", "SP" or "sp-MX" leaves this false and, since none of them is "en" either, ends in the
  // empty text on the next line. A caller that takes its language from the system has to map it to
  // "sp" or "en" first. The result is kept in a flag because it is needed twice: to accept the
  // language, and to decide whether the Spanish column is asked before the English tables.
  const bool spanish = lanCode == "sp";
  // The language is checked before the key, so an unsupported language gives the empty text even
  // for a key that exists: Writing("yes", "fr") is "", while Writing("yes", "en") is "YES". The
  // English fallback further down therefore covers missing Spanish rows only, not missing
  // languages. A caller can't tell this case from an unknown key, as both come back as an empty
  // string. Adding a third language means extending this test as well as adding its lookup below;
  // without that, its code would be turned away here.
  if (!spanish && lanCode != "en") return {};
  // Only a null from find falls through to English. A Spanish row whose text is an empty string
  // would count as found and be returned blank, so a row still waiting for its translation should
  // be left out rather than added empty. A hit returns at once, which means the English tables
  // play no part in it: a key present only in the Spanish column works for "sp" but gives the
  // empty text for "en", and the last-match rule below does not apply. The returned pointer is
  // copied into the std::string result, so the caller does not depend on the column's storage.
  if (spanish)
    if (const char* sp = spanish_texts::find(str.c_str())) return sp;
  // English, and the English text for a row the Spanish column lacks: a label is never blank.
  std::string result;
  // The two arrays have different types because their lengths differ, and viewing both as spans
  // lets one loop walk them without copying rows. There is no break on a match, so later rows win.
  // For "areyousureyouwanttodelete" the scan first stores "ALL THE PROGRESS WILL BE LOST...", then
  // reaches the second row and replaces it with "ALL YOUR PROGRESS AND Z-COINS WILL BE LOST!...".
  // Stopping at the first match, or swapping those two rows, would bring the other wording back.
  // For the same reason, a home row that reused a key of kRows would override it, as kHomeRows
  // comes second.
  for (std::span<const TranslationRow> table :
       {std::span<const TranslationRow>(kRows), std::span<const TranslationRow>(kHomeRows)})
    for (const TranslationRow& row : table)
      if (str == row.key) result = row.en;
  // Still empty when no row matched, so a misspelt key shows up as a missing label, not as an
  // error: "tip12" gives "" because the tips end at "tip11". Reaching this point means both tables
  // were walked to the end, 255 and 55 rows, whether or not the key was found early. That makes
  // each English lookup, and each Spanish one that falls back, a pass of 310 string comparisons,
  // which is worth remembering before calling it for many labels on every frame.
  return result;
}

// The span views the constant array itself, so it stays valid for the whole run and nothing has to
// be freed. It shows the raw rows: both rows of a repeated key appear, and the en text of the
// earlier one differs from what Writing returns for that key. When adding or removing a row,
// change the array's length too. Too many rows for the length do not compile, but too few do,
// leaving trailing rows with null keys, and comparing a std::string with a null pointer, as
// Writing would, is undefined behaviour.
std::span<const TranslationRow> Translations::rows() { return kRows; }
// Indices start again from zero here: homeRows()[0] is "sound", while rows()[0] is "she_got", so
// an index is only meaningful together with its table. Code that wants every English row has to
// walk both spans. Several of these rows are pieces of a sentence with a space at the open end,
// such as "Stop more than " and " monsters"; trimming them would run the words into whatever is
// joined to them. The length rule given for rows() holds for this array as well. kHomeRows sits
// outside the unnamed namespace, but being constexpr it is still private to this source file.
std::span<const TranslationRow> Translations::homeRows() { return kHomeRows; }
