/*
 * Holds the Spanish wording of the game's texts as one constant table of keys and texts and serves
 * it in two ways. find() walks the table for a single key and gives its text or null, while rows()
 * hands out the table as a whole. The table itself is private to this source file, so other code
 * reaches it through these two functions. Nothing is loaded, built or changed at run time: no call
 * has to come first, and the pointers given out stay valid for the life of the program.
 */
#include "game/ui/SpanishTexts.h"

#include <cstring>

namespace {

// A title and its description are separate rows, as with gn0 and gn0_des. Neighbouring literals
// are joined with nothing between them, so a long text needs its own space at each seam: in
// levLoc0_des, dropping the one after "cruje y" would give "ycada". Spaces at the ends belong to
// the text too: week_ is "SEMANA " and would run into whatever is joined after it if trimmed.
// Numbers inside a text, such as the weeks in gn1_des, are plain wording and must be edited by
// hand. The array takes its size from the rows, so adding one needs no count.
constexpr SpanishText kSpanish[] = {
    {"she_got", "LA HAN"},
    {"disturbed", "DESPERTADO"},
    {"she_is", "ESTÁ"},
    {"scared", "ASUSTADA"},
    {"terrified", "ATERRADA"},
    {"she_had", "HA TENIDO"},
    {"sweetdreams", "DULCES SUEÑOS"},
    {"she_had_a", "HA TENIDO UN"},
    {"sound_sleep", "SUEÑO PROFUNDO"},
    {"medals", "MEDALLAS"},
    {"sleepy", "CON SUEÑO"},
    {"nervous_breakdown", "ATAQUE DE\nNERVIOS"},
    {"gameLostText", "¡NO PASA NADA!\nHAS PERDIDO TU AVANCE, PERO CONSERVAS TODO LO QUE HAS GANADO"},
    {"try_again", "OTRA VEZ"},
    {"ad_replay", "RECUPERA 1 DE ÁNIMO"},
    {"mayas", "DE VURE"},
    {"motivation", "ÁNIMO"},
    {"change_hero", "CAMBIAR\nJUGUETE"},
    {"monday", "LUNES"},
    {"week_1", "SEMANA 1"},
    {"total", "TOTAL:"},
    {"next_day", "SIGUIENTE"},
    {"restart", "REINICIAR"},
    {"quit", "SALIR"},
    {"resume", "  SEGUIR"},
    {"game_paused", "JUEGO EN\nPAUSA"},
    {"touch_accept", "TOCA PARA ACEPTAR"},
    {"you_unlocked", "HAS\nGANADO"},
    {"new_level", "¡NUEVO NIVEL!"},
    {"rew_f_retry", "NUNCA TE RINDAS\nMEDALLA"},
    {"rew_f_retry_des", "Todo parece imposible hasta que se consigue."},
    {"new_hero", "¡NUEVOS JUGUETES!\nDESBLOQUEADOS"},
    {"new_hero1", "¡JUGUETES 1!"},
    {"new_hero1_des", "¡Fuertes y adorables! Tu primera colección de juguetes."},
    {"new_hero2", "JUGUETES CLASE E"},
    {"new_hero3", "JUGUETES CLASE O"},
    {"new_hero4", "JUGUETES CLASE S"},
    {"new_hero2_des", "La mejora que siempre quisiste. ¡Excepcionales!"},
    {"new_hero3_des", "¡Los juguetes más geniales de este mundo y del otro!"},
    {"new_hero4_des", "¡Súper raros, súper fantásticos!"},
    {"b_lev1", "SIGUE ASÍ\nMEDALLA"},
    {"b_lev1_des", "50 monstruos detenidos. ¡Nada mal para empezar!"},
    {"b_lev2", "IMPRESIONANTE\nMEDALLA"},
    {"b_lev2_des", "200 monstruos detenidos. ¡Doble centena!"},
    {"b_lev3", "MARAVILLOSO\nMEDALLA"},
    {"b_lev3_des", "800 monstruos. ¡Ya casi llegas a mil!"},
    {"b_lev4", "SOBERBIO\nMEDALLA"},
    {"b_lev4_des", "3000 monstruos. ¡Madre mía, eres imparable!"},
    {"b_lev5", "FABULOSO\nMEDALLA"},
    {"b_lev5_des", "1000 monstruos. ¡Eres simplemente ÉPICO!"},
    {"gn0", "BUENAS NOCHES\nMEDALLA"},
    {"gn0_des", "Has terminado 1 semana sin perder ni una estrella"},
    {"gn1", "QUINCENA GENIAL\nMEDALLA"},
    {"gn1_des", "Has terminado 2 semanas sin perder ni una estrella"},
    {"gn2", "TRIPLETE DORMILÓN\nMEDALLA"},
    {"gn2_des", "Has terminado 3 semanas sin perder ni una estrella"},
    {"gn3", "CUATRO SUEÑOS\nMEDALLA"},
    {"gn3_des", "Has terminado 4 semanas sin perder ni una estrella"},
    {"gn4", "CHÓCALA CINCO\nMEDALLA"},
    {"gn4_des", "Has terminado 5 semanas sin perder ni una estrella"},
    {"gn5", "FRESCA A LAS 6\nMEDALLA"},
    {"gn5_des", "Has terminado 6 semanas sin perder ni una estrella"},
    {"gn6", "SÉPTIMO CIELO\nMEDALLA"},
    {"gn6_des", "Has terminado 7 semanas sin perder ni una estrella"},
    {"gameComplete", "¡LO LOGRASTE!\nMEDALLA"},
    {"gameComplete_des", "¡Has vencido a la Reina de los Monstruos! Vure está a salvo y tú también puedes tener dulces sueños."},
    {"levLoc0", "HOGAR, DULCE HOGAR\nMEDALLA"},
    {"levLoc0_des",
     "Esta es la casa de Vure. Vive aquí desde el día en que nació, y cada tabla que cruje y "
     "cada sombra de la pared son sus amigas. Los monstruos creen que una casita es un buen "
     "sitio para empezar. Se equivocan."},
    {"levLoc1", "BOSQUE TENEBROSO\nMEDALLA"},
    {"levLoc1_des",
     "Una casita de madera en medio del bosque tenebroso, donde los búhos ululan toda la noche y "
     "los árboles se cuentan secretos. La familia de Vure pasa aquí una semana de vacaciones, y "
     "los monstruos del bosque vinieron a saludar."},
    {"levLoc2", "EL DESVÁN DE LA ABUELA\nMEDALLA"},
    {"levLoc2_des",
     "La abuela de Vure es la mejor abuela del mundo entero. Su desván está lleno de baúles "
     "viejos, muñecas polvorientas y juguetes olvidados: el escondite perfecto para los "
     "monstruos. ¡No mientras tú vigiles!"},
    {"levLoc3", "DIVERSIÓN A FLOTE\nMEDALLA"},
    {"levLoc3_des",
     "¡El primer crucero de Vure! Duerme en un camarote diminuto con una ventana redonda y "
     "sueña con delfines, mientras los monstruos prueban suerte en alta mar. Incluso flotando, "
     "nunca está sola."},
    {"levLoc4", "LA CASA DEL ÁRBOL\nMEDALLA"},
    {"levLoc4_des",
     "El lugar favorito de Vure es la casa del árbol. La construyó con su papá, tabla a tabla, "
     "y allí guarda sus planes secretos. También es donde los monstruos harán su último "
     "intento."},
    {"heroBadge0", "OSO GUERRERO\nMEDALLA"},
    {"heroBadge0_des",
     "Viene de una orgullosa familia de ositos de peluche que cuidan las camas de los niños "
     "desde hace generaciones. Suave por fuera, valiente por dentro, no parpadea cuando se "
     "apaga la luz."},
    {"heroBadge1", "GURÚ DEL BOXEO\nMEDALLA"},
    {"heroBadge1_des", "Un canguro con guantes de boxeo. ¿Necesitan los monstruos más razones para no quedarse?"},
    {"heroBadge2", "MAESTRO MONJE\nMEDALLA"},
    {"heroBadge2_des",
     "Domina el arte del Pistola-fu, un estilo secreto que pasa de mono a mono en las "
     "montañas. Medita todo el día y dispara toda la noche, y ningún monstruo lo ha visto "
     "venir."},
    {"heroBadge3", "RAYAS SERIAS\nMEDALLA"},
    {"heroBadge3_des",
     "Los monstruos dan miedo, pero no son nada al lado de un tigre que se toma su trabajo en "
     "serio. Ganó cada una de sus rayas en una batalla debajo de la cama."},
    {"heroBadge4", "BOLA DE PELO FURIOSA\nMEDALLA"},
    {"heroBadge4_des",
     "Dicen que Papá Noel lo envolvió él mismo una noche de nieve en el Polo Norte. Este oso "
     "polar trajo consigo el frío del Ártico, y los monstruos se congelan al oírlo gruñir."},
    {"heroBadge5", "SÚPER VACA\nMEDALLA"},
    {"heroBadge5_des",
     "Una vaca muy tranquila a la que le encanta cantarle a la luna. Que no te engañen sus "
     "nanas: cuando aparecen los monstruos, deja de mugir y empieza a disparar."},
    {"heroBadge6", "GRAN CONEJO\nMEDALLA"},
    {"heroBadge6_des",
     "Si creías que este conejo era tierno y achuchable, piénsalo otra vez. Tiene orejas "
     "grandes para oír llegar a cada monstruo y patas grandes para devolverlos a la oscuridad."},
    {"heroBadge7", "CUELLO DE TORTUGA\nMEDALLA"},
    {"heroBadge7_des",
     "Es un poco lenta, un poco dormilona y un poco gruñona, pero su caparazón es el más duro "
     "del baúl de juguetes. Despacito y con calma, los monstruos no pasan."},
    {"heroBadge8", "PANDA REGORDETE\nMEDALLA"},
    {"heroBadge8_des",
     "Es tan mono, tan mono, tan mono que los monstruos se paran a mirarlo... y justo entonces "
     "ataca este panda regordete. Bambú no incluido."},
    {"heroBadge9", "BOMBERO PIESGRANDES\nMEDALLA"},
    {"heroBadge9_des",
     "Va muy en serio. Antes apagaba fuegos y ahora apaga monstruos. Su trompa nunca falla y "
     "sus botas nunca duermen."},
    {"heroBadge10", "VIGÍA NOCTURNO\nMEDALLA"},
    {"heroBadge10_des",
     "Es un búho que domina la noche. Ve en la oscuridad, gira la cabeza del todo y siempre "
     "sabe dónde se esconde el próximo monstruo."},
    {"heroBadge11", "ARQUERA ARCOÍRIS\nMEDALLA"},
    {"heroBadge11_des",
     "El juguete más mágico de todos. Sus flechas de arcoíris iluminan las noches más oscuras, "
     "y los monstruos que las han visto juran que nunca volverán."},
    {"secretAllStar", "DISEÑO ORIGINAL\nMEDALLA"},
    {"secretAllStar_des",
     "¡Enhorabuena! Has montado guardia noche tras noche sin descanso y no te has perdido ni "
     "una estrella. Vure cree que eres el mejor amigo que nadie podría tener."},
    {"progress_text", "Se acerca la medianoche: "},
    {"week_", "SEMANA "},
    {"tuesday", "MARTES"},
    {"wednesday", "MIÉRCOLES"},
    {"thursday", "JUEVES"},
    {"friday", "VIERNES"},
    {"saturday", "SÁBADO"},
    {"sunday", "DOMINGO"},
    {"week_2", "SEMANA 2"},
    {"week_3", "SEMANA 3"},
    {"week_4", "SEMANA 4"},
    {"week_5", "SEMANA 5"},
    {"week_6", "SEMANA 6"},
    {"week_7", "SEMANA 7"},
    {"week_8", "SEMANA 8"},
    {"play_again", "JUGAR OTRA VEZ"},
    {"start", "EMPEZAR"},
    {"buy", "COMPRAR"},
    {"offline", "Sin red"},
    {"unlock", "DESBLOQUEAR"},
    {"not_enough", "NO ALCANZA"},
    {"get_it", "CONSEGUIR"},
    {"free", "GRATIS"},
    {"forthislevel", "para este nivel"},
    {"play", "JUGAR"},
    {"day", "DÍA"},
    {"mayas_motivation", "EL ÁNIMO DE VURE"},
    {"toy", "JUGUETE"},
    {"change", "CAMBIAR"},
    {"monday_s", "Lunes"},
    {"tuesday_s", "Martes"},
    {"wednesday_s", "Miércoles"},
    {"thursday_s", "Jueves"},
    {"friday_s", "Viernes"},
    {"saturday_s", "Sábado"},
    {"sunday_s", "Domingo"},
    {"savecheckpoint", "PON UNA BANDERA"},
    {"get_1motivation", "CONSIGUE +1 DE ÁNIMO"},
    {"allmondays", "TODOS LOS\nLUNES"},
    {"getbothfree", "LOS DOS GRATIS"},
    {"selectone", "ELIGE UNO"},
    {"confirm", "CONFIRMAR"},
    {"skip", "SALTAR"},
    {"start_over", "DE NUEVO"},
    {"toys", "JUGUETES"},
    {"unlocks_at_level", "Desde el nivel"},
    {"pups", "CASILLAS DE PODERES"},
    {"medal_ui", "MEDALLAS"},
    {"set", "AJUSTES"},
    {"ratethegame", "VALORA EL JUEGO"},
    {"reportissue", "AVISAR DE UN FALLO"},
    {"gamereset", "BORRAR\nPARTIDA"},
    {"yes", "SÍ"},
    {"no", "NO"},
    {"areyousureyouwanttodelete", "¡SE PERDERÁN TODO TU AVANCE Y TUS MONEDAS Z!\n¿SEGURO QUE QUIERES EMPEZAR DE CERO?"},
    {"music", "MÚSICA"},
    {"notif", "AVISOS"},
    {"slowmo", "CÁMARA LENTA"},
    {"dreamburst", "ESTALLIDO DE SUEÑOS"},
    {"extraz", "Z EXTRA"},
    {"selectthis", "Elegir este"},
    {"fe_floater", "Cocos comunes"},
    {"fe_floater_des",
     "Suelen vivir en sitios oscuros, en árboles tenebrosos y debajo de la cama. Flotan muy "
     "despacio buscando a un niño dormido al que darle pesadillas."},
    {"fe_d_floater", "Cocos locos"},
    {"fe_d_floater_des",
     "Primos lejanos de los flotantes. Como ellos, adoran la oscuridad, pero nunca saben "
     "adónde ir y van en zigzag hasta la cama."},
    {"fe_freezer", "Neones traviesos"},
    {"fe_freezer_des", "Unos viajeros muy tímidos. Siempre van protegidos… aunque no les haga falta."},
    {"fe_crawler", "Babosos reptantes"},
    {"fe_crawler_des",
     "Solo buscan una cama calentita en la que meterse. Dejan un rastro de baba en el suelo y "
     "son mucho más rápidos de lo que parecen."},
    {"fe_spiders", "Colgones"},
    {"fe_spiders_des",
     "Mucha gente los confunde con arañas de casa, pero bajan del techo colgados de un hilo de "
     "pesadillas. ¡Mira hacia arriba de vez en cuando!"},
    {"fe_planes", "Cocos pilotos"},
    {"fe_planes_des",
     "Que alguien le quite el carné de piloto… es un milagro que aún no se haya estrellado "
     "contra el armario. Deja caer problemas desde el cielo."},
    {"fe_s_floater", "Cocos con casco"},
    {"fe_s_floater_des", "Algo podemos aprender de ellos. ¡La seguridad es lo primero! Ponte el casco."},
    {"fe_bag", "Paquete del susto"},
    {"fe_bag_des",
     "Los monstruos diminutos son muy pesados. Por eso viajan en paquete: lo abres y salen "
     "todos a la vez."},
    {"fe_s_crawler", "Babosos con casco"},
    {"fe_s_crawler_des", "¡La seguridad es lo primero! Ponte el casco... un momento, ¿qué llevan puesto?"},
    {"fe_s_d_floater", "Cocos chiflados"},
    {"fe_s_d_floater_des", "Son cocos locos, pero con casco"},
    {"fe_bombers", "Secuaces explosivos"},
    {"fe_bombers_des",
     "Son los monstruos más motivados que existen. Empujan sus bombas hasta la cama con una "
     "gran sonrisa. ¡Páralos antes de que se acerquen!"},
    {"fe_s_spider", "Colgones columpio"},
    {"fe_s_spider_des",
     "Hermanos mayores de los colgones, cazadores feroces que se balancean de lado a lado en "
     "sus hilos. Cuesta acertarles y cuesta aún más olvidarlos."},
    {"fe_bigBoss", "GRAN JEFA"},
    {"fe_bigBoss_des",
     "La Reina de Monstrópolis. Le gusta no mancharse las manos y mandar primero a sus "
     "secuaces, pero la última noche viene a por Vure en persona."},
    {"pu_powerUp_unlock", "CÁMARA LENTA\nNuevo poder"},
    {"pu_powerUp_unlock_des",
     "Un hechizo muy poderoso que frena toda la noche. Los monstruos van a paso de tortuga "
     "mientras tú sigues disparando."},
    {"dreamBurst_unlock", "ESTALLIDO DE SUEÑOS\nNuevo poder"},
    {"dreamBurst_unlock_des",
     "Los sueños bonitos valen mucho. Te llenan de alegría y barren a todos los monstruos."},
    {"extraZ_unlock", "Z EXTRA\nNuevo poder"},
    {"extraZ_unlock_des", "Es como una nana: ¡te ayuda a dormir profundamente!"},
    {"lastday", "ÚLTIMO DÍA"},
    {"congratulations", "ENHORABUENA"},
    {"yay", "¡BIEN!"},
    {"hero_1_unlock", "NUEVOS JUGUETES DESBLOQUEADOS"},
    {"check_point_created", "¡BANDERA PUESTA!"},
    {"plus1motivation", "+1 DE ÁNIMO"},
    {"full_motivation", "ÁNIMO A TOPE"},
    {"close", "CERRAR"},
    {"SomethingWentWrong", "¡Algo ha salido mal!"},
    {"appearsOffline", "¡Parece que no hay conexión! Comprueba que estás conectado a internet..."},
    {"continue", "CONTINUAR"},
    {"having_fun", "¿TE DIVIERTES?"},
    {"please_rate_us", "VALÓRANOS Y CUÉNTANOS QUÉ TE PARECE"},
    {"rate", "VALORAR"},
    {"sure", "CLARO"},
    {"str_m_1_a",
     "¡Daba muchísimo miedo! Cada noche, al cerrar los ojos, los monstruos salían de debajo de "
     "mi cama y de detrás del armario. Decidí que tenía que hacer algo, así que empecé a "
     "dibujar los planos de una MÁQUINA ANTIMONSTRUOS."},
    {"str_m_1_b",
     "Pero construirla llevará tiempo, y necesito dormir para pensar bien durante el día. Sin "
     "sueño, no hay máquina. ¡Y sin máquina, no hay sueño!"},
    {"str_m_1_c",
     "Por eso le he pedido a mi mejor amigo, a ti, que me cuide con mis juguetes mientras "
     "duermo. Juntos mantendremos lejos a los monstruos hasta que la máquina esté lista."},
    {"str_m_2_a",
     "He estado estudiando los monstruos en mi gran libro de criaturas. Unos flotan, otros "
     "reptan y otros cuelgan del techo. Cuanto más sé de ellos, mejor será mi máquina."},
    {"str_m_2_b",
     "Mi amigo no dejó que ningún monstruo me alcanzara en toda la semana. Me desperté "
     "descansada cada mañana y ¡terminé la primera parte de la máquina!"},
    {"str_m_3_a",
     "¡La semana pasada fue increíble! Tuve unos sueños tan bonitos que me desperté con tres "
     "ideas nuevas para la máquina. Las apunté todas antes de que se me olvidaran."},
    {"str_m_3_b",
     "Durante 2 semanas, mi amigo me ha cuidado todas y cada una de las noches. Los monstruos "
     "deben de estar enfadados, porque cada noche vienen más."},
    {"str_m_4_a", "Voy de camino a ver a mi abuela, que vive en las montañas nevadas."},
    {"str_m_4_b",
     "Tengo muchas ganas de jugar en la nieve y tomar el chocolate caliente de la abuela. He "
     "guardado mis juguetes y mis planos, porque la máquina no puede esperar ni en vacaciones."},
    {"str_m_4_c",
     "Seguro que, al ver lo que avanzo, los monstruos me siguen hasta lo alto de la montaña. "
     "Que vengan. Mi amigo y mis juguetes vienen conmigo."},
    {"str_m_5_a",
     "Todo va muy bien. Estoy construyendo el motor de la máquina con un despertador viejo y "
     "una caja de música que encontré en el desván de la abuela."},
    {"str_m_5_b",
     "Pero los monstruos deben de haberse enterado. Ahora son más grandes, ¡y algunos hasta "
     "llevan casco!"},
    {"str_m_5_c",
     "La alcaldesa de Monstrópolis debe de estar muy preocupada. Anoche oí a los monstruos "
     "susurrar su nombre debajo de mi cama."},
    {"str_m_6_a",
     "¡Estaba a punto de juntar las últimas piezas cuando mamá me dijo que nos vamos de "
     "crucero! La máquina tendrá que venir conmigo en la maleta."},
    {"str_m_6_b",
     "¿Y si el viaje lo han organizado los monstruos para alejarme de mi taller? Seguiré "
     "trabajando en mi camarote, por si acaso."},
    {"str_m_7_a",
     "¡El crucero fue genial! Pero ahora, de vuelta en casa, hay monstruos por todas partes, "
     "como si todo Monstrópolis hubiera venido de visita mientras no estábamos."},
    {"str_m_7_b",
     "Tengo muchas ganas de ver la cara de los monstruos cuando encienda la máquina. Solo "
     "faltan unas pocas noches y unos pocos tornillos."},
    {"str_m_8_a",
     "¡La MÁQUINA ANTIMONSTRUOS está terminada! Solo necesito una última noche de buen sueño "
     "para encenderla por la mañana con la cabeza despejada."},
    {"str_m_8_b",
     "Me pregunto qué hará ahora la alcaldesa de Monstrópolis. Tengo la sensación de que esta "
     "noche vendrá ella misma. Por favor, amigo, quédate conmigo una última vez."},
    {"str_m_9_a",
     "¡FUNCIONÓ! Mi MÁQUINA ANTIMONSTRUOS está encendida. Los monstruos se han ido y la Reina "
     "de Monstrópolis ha vuelto por donde vino. Gracias, amigo, por cada noche que me "
     "cuidaste. Ahora los dos podemos tener dulces sueños."},
    {"str_m_9_b", "- Fin -"},
    {"troubleinternet", "Problemas para conectar a internet"},
    {"alert", "AVISO"},
    {"okay", "VALE"},
    {"something_wrong", "ALGO HA SALIDO MAL."},
    {"try_again_later", "INTÉNTALO MÁS TARDE."},
    {"areyousurequit", "¿Seguro que quieres dejar a Vure sola\ncon los monstruos?"},
    {"dontgiveup", "¡Eh, no te rindas todavía!\nTú puedes."},
    {"back", "VOLVER"},
    {"reallyleaving", "¿De verdad tienes que irte?\nVure necesita que la protejas."},
    {"missionisnotover", "¡La misión aún no ha terminado!\n¿Seguro que no quieres llegar al final?"},
    {"begin", "EMPEZAR"},
    {"daystogo", "DÍAS MÁS"},
    {"tip1", "Consejo: Al final del nivel suele llegar una avalancha de monstruos..."},
    {"tip2", "Consejo: Mejor no uses los poderes nada más empezar. Sin presión..."},
    {"tip3", "Consejo: La práctica te hace genial... y eso no les gusta a los monstruos."},
    {"tip4", "Consejo: Atento a los juguetes nuevos. ¡Cuantos más, mejor!"},
    {"tip5", "Consejo: Apoya a quienes han creado este juego."},
    {"tip6", "Consejo: Si te gusta el viaje, déjanos una buena valoración y tu opinión."},
    {"tip7", "Consejo: Algunos poderes juntos pueden armar un buen lío."},
    {"tip8", "Consejo: Hay quien cree que los fantasmas no existen... pero, ¿para qué arriesgarse?"},
    {"tip9", "Consejo: La alcaldesa de Monstrópolis es la que más miedo da de todos los monstruos."},
    {"tip10", "Consejo: Vure está construyendo una MÁQUINA ANTIMONSTRUOS. Por eso es importante que duerma."},
    {"tip11", "Consejo: Mira las medallas para saber más de los juguetes y los monstruos."},
    // The home screens' own rows.
    {"sound", "SONIDO"},
    {"fullscreen", "PANTALLA COMPLETA"},
    {"controls", "PUNTERÍA"},
    {"privacy", "PRIVACIDAD"},
    {"storybook", "EL CUENTO"},
    {"infy", "MUNICIÓN INFINITA"},
    {"slot_bought", "¡NUEVA CASILLA!"},
    {"leave_game", "¿SALIR DEL JUEGO?"},
    {"tutor_powerUp", "¡TOCA EL PODER!"},
    {"language", "IDIOMA"},
    {"tagline", "Aleja a los monstruos de la noche de los sueños de Vure"},
    {"one_video", "1 vídeo"},
    {"slot_hint", "abre una casilla esta noche"},
    {"day_caption", "Día "},
    {"touch_continue", "Toca para continuar"},
};

}  // namespace

namespace spanish_texts {

// The span points straight at the table: nothing is copied, the caller has nothing to free, and
// the rows are const. They come in table order, from she_got to touch_continue. A key entered
// twice would show up twice here, while find() would only ever give the first, so code that builds
// its own index from these rows must also keep the first one to agree with find().
std::span<const SpanishText> rows() { return kSpanish; }

// Matches the whole key, byte by byte and with regard to case: "extraz" is found, "extraZ" is not.
// The key must be a valid, null-terminated string, because strcmp can't take a null pointer. The
// result points into the table, so it must not be freed, and it stays usable after the caller's
// key is gone.
const char* find(const char* key) {
  // The rows are in no sorted order, so the search goes from the top and stops at the first match;
  // a row added later with the same key would never be reached from here. A shared beginning isn't
  // enough: find("week_") passes over the earlier week_1 row and goes on to week_ itself, which
  // gives "SEMANA ". A key near the end, or one that doesn't exist, costs a comparison with nearly
  // the whole table, which matters if the call is made for many labels in each frame.
  for (const SpanishText& row : kSpanish)
    if (std::strcmp(row.key, key) == 0) return row.sp;
  // Reached when no row has the key, as for "week_9", since the numbered weeks stop at week_8.
  // Null keeps a missing translation apart from a row whose text is empty. The caller has to test
  // for it before making a std::string of the result, because a std::string must not be built from
  // a null pointer.
  return nullptr;
}

}  // namespace spanish_texts
