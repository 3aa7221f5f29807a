# Stage 2, the outskirts graveyard: the Grave King and his ghosts, skulls,
# bats and zombies, mostly by moonlight.

# Victory: the Grave King loses his crown, and his ghosts find it for him.
scene 2_0_n
still
sky #0c0c1c
tint #2a2a7040
ground ground_graveyard at=2,3
sprite fx_moon at=-7.4,3.8 scale=2.4 order=-5
sprite prop_grave at=-6.5,-2 scale=2.4 order=-2
sprite prop_grave at=7,-1.6 scale=2.2 order=-2
sprite king_bare at=0,0.6 scale=1.9 rot=18 sway=10,1.2 order=2
sprite prop_crown at=1.6,3.6 scale=2.6 drift=1.6,0.5 spin=-260 loop=3 order=5
sprite fx_star at=-0.6,4.2 scale=1.6 orbit=1.8,1.2 spin=90 order=20
sprite fx_star at=-0.6,4.2 scale=1.6 orbit=1.8,1.2 phase=0.6 spin=90 order=20
sprite fx_exclaim at=-2.6,3.4 scale=2 shake=0.05 order=20
jp グレイヴキングは くるくる まわって……
jp 王冠が ぽーんと とんでいった！
en The Grave King spins round and round...
en and his crown goes flying!
still
sky #0a0a18
tint #1a1a5050
ground ground_graveyard at=-6,-2
sprite prop_grave at=-5.5,-0.8 scale=2.6 order=-2
sprite prop_grave at=0,1.6 scale=2.2 order=-3
sprite prop_grave at=6,-1 scale=2.8 order=-2
sprite prop_crown at=0,4.1 scale=2 bob=0.05,2 order=3
sprite fx_glow_warm at=0,4 scale=2.4 pulse=0.1,1 order=2
sprite enemy16_walk0 at=-5.5,3 scale=2 bob=0.2,1.6 order=3
sprite fx_question at=-5.5,4.8 scale=1.4 order=20
sprite enemy24_walk0 at=6,3 scale=2 flip bob=0.2,1.6 phase=0.5 order=3
sprite enemy27_walk fps=6 at=-2.6,2 scale=1.8 bob=0.15,1.2 order=4
sprite enemy27_walk fps=6 at=3,2.6 scale=1.8 bob=0.15,1.2 phase=0.3 order=4
sprite fx_glow_warm at=-2.6,2 scale=3.4 order=1
sprite fx_glow_warm at=3,2.6 scale=3.4 order=1
sprite king_bare at=-8.4,-1.6 scale=0.9 color=#c8c8ff order=2
sprite fx_tear at=-7.8,-1.4 scale=1.4 bob=0.1,1 order=20
jp 小さな おばけたちが ランタンを かかげて
jp お墓を ひとつずつ さがしまわる……
en His little ghosts hold up their lanterns
en and search every grave, one by one...
still
sky #281828
tint #ff90c030
ground ground_graveyard at=4,-4 color=#e8c8ff
sprite fx_glow_dawn at=0,5.4 scale=18 pulse=0.03,3 order=-6
sprite fx_glow_dawn at=0,5.4 scale=9 pulse=0.03,3 phase=1 order=-6
sprite fx_sun at=0,4.6 scale=2.4 order=-5
sprite enemy30_walk fps=3 at=0,0.8 scale=1.8 bob=0.08,2.4 order=2
sprite fx_zzz at=2.8,3.4 scale=1.6 drift=0.3,0.4 loop=3 order=20
sprite enemy16_walk0 at=-4.6,-1.4 scale=1.8 rot=80 order=3
sprite enemy24_walk0 at=4.8,-1.6 scale=1.8 rot=-80 order=3
sprite fx_zzz at=-4.6,0.4 scale=1.1 drift=0,0.4 loop=3 phase=1.2 order=20
sprite enemy18_walk fps=10 at=-3,3.4 scale=1.5 drift=-1.4,0.6 loop=4 order=4
sprite enemy25_walk fps=10 at=-1,4 scale=1.3 drift=-1.2,0.7 loop=4 phase=1 order=4
sprite enemy18_walk fps=10 at=3.6,3.8 scale=1.4 drift=1.4,0.6 loop=4 phase=2 flip order=4
jp 夜明け。王冠を かぶって 王さまは 大あくび。
jp おやすみなさい……また今夜。
en Dawn. Crown back on, the king gives a big yawn.
en Goodnight... until tonight.

# Mira lost: the ghosts take her for one of their own.
scene 2_1_n
still
sky #0a0a18
tint #20205050
ground ground_graveyard at=-1,-1
sprite prop_grave at=-7,-1.8 scale=2.2 order=-2
sprite prop_grave at=6.6,1.4 scale=2 order=-3
sprite chara0_dead at=0,-0.6 scale=3.2 order=2
sprite enemy18_walk fps=10 at=0,3.4 scale=1.6 orbit=3.4,2.2 order=4
sprite enemy25_walk fps=10 at=0,3.4 scale=1.4 orbit=3.4,2.2 phase=1.1 order=4
sprite bullet_spark0 at=2.6,-1 scale=1.6 blink=0.7 order=3
sprite fx_smoke at=2.8,0.2 scale=1.6 drift=0.1,0.6 blink=1.4 order=4
jp さむい墓場で
jp ミラの 火花の扇が しゅん……と 消えた。
en In the cold graveyard air,
en Mira's spark fan fizzles out...
still
sky #0c0c1c
tint #20205048
ground ground_graveyard at=5,3
sprite chara0_walk0 at=0,-2 scale=3.2 order=3
sprite fx_question at=0.8,2.2 scale=2 bob=0.1,1 order=20
sprite enemy16_walk0 at=-4.6,1.2 scale=2.2 bob=0.25,1.4 order=3
sprite enemy24_walk0 at=4.6,1.6 scale=2.2 flip bob=0.25,1.4 phase=0.4 order=3
sprite enemy16_walk0 at=-2.6,3.8 scale=1.8 bob=0.25,1.4 phase=0.8 order=2
sprite fx_heart at=-4.6,3.4 scale=1.6 bob=0.15,1 order=20
sprite fx_note at=4.6,4 scale=1.8 bob=0.2,1 order=20
sprite fx_moon at=7.6,4 scale=2 order=-5
jp おばけたちは ミラを なかまだと かんちがい。
jp 「まよなかの ダンスパーティーに おいでよ！」
en The ghosts think she is one of them.
en "Come to our midnight dance!"
still
sky #100c22
tint #3020604a
ground ground_graveyard at=-3,5
sprite fx_moon at=-7,3.8 scale=2.8 order=-5
sprite fx_glow at=0,0 scale=12 order=-6
sprite chara0_walk fps=10 at=0,-1.6 scale=3 hop=0.35,0.32 order=3
sprite enemy16_walk0 at=0,0.2 scale=1.8 orbit=4.8,2.6 order=2
sprite enemy24_walk0 at=0,0.2 scale=1.8 orbit=4.8,2.6 phase=0.87 order=2
sprite enemy29_walk0 at=0,0.2 scale=1.5 orbit=4.8,2.6 phase=1.73 order=2
sprite enemy17_walk0 at=-6.8,-1.8 scale=1.8 hop=0.3,0.32 order=2
sprite enemy20_walk0 at=6.8,-1.8 scale=1.8 hop=0.3,0.32 phase=0.16 order=2
particles fx_note count=10 area=-10,0,10,6 drift=0.2,0.6 size=1.6,2.4 twinkle order=20
jp ワン、ツー、ブー！
jp おばけって リズム感 ばつぐん。
en One, two, BOO!
en Mira has to admit: ghosts have great rhythm.

# Rio lost: the zombies only wanted fencing lessons.
scene 2_2_n
still
sky #0a0c14
tint #18284048
ground ground_graveyard at=7,-3
sprite chara1_dead at=0,-0.2 scale=3 order=3
sprite enemy19_walk fps=3 at=-6.4,1.6 scale=2.2 drift=0.3,-0.1 loop=6 order=2
sprite enemy26_walk fps=3 at=6.4,1.8 scale=2.2 flip drift=-0.3,-0.1 loop=6 order=2
sprite enemy19_walk fps=3 at=-4.6,-2 scale=2.2 drift=0.3,0 loop=6 order=4
sprite enemy26_walk fps=3 at=5,-2.2 scale=2.2 flip drift=-0.3,0 loop=6 order=4
sprite enemy19_walk fps=3 at=0,3.8 scale=2 order=1
sprite fx_sweat at=1.6,1.4 scale=2 bob=0.1,0.8 order=20
jp リオは のろのろ ゾンビたちに
jp かこまれてしまった……
en Rio is surrounded by a crowd
en of shuffling zombies...
still
sky #0c0e18
tint #18284040
ground ground_graveyard at=-4,3
sprite chara1_walk0 at=-4,-2 scale=3.2 order=3
sprite fx_exclaim at=-3.4,2.2 scale=2.2 order=20
sprite enemy19_walk0 at=1,-0.6 scale=2.4 flip rot=-22 order=3
sprite prop_stick at=-0.3,-0.9 scale=2.2 rot=60 order=4
sprite enemy26_walk0 at=4,-0.4 scale=2.4 flip rot=-22 order=3
sprite prop_stick at=2.7,-0.7 scale=2.2 rot=60 order=4
sprite enemy19_walk0 at=7,-0.8 scale=2.4 flip rot=-22 order=3
sprite prop_stick at=5.7,-1.1 scale=2.2 rot=60 order=4
sprite fx_sparkle at=1,2.4 scale=1.4 blink=0.9 order=20
sprite fx_sparkle at=7,2.2 scale=1.4 blink=0.9 phase=0.4 order=20
jp でも ゾンビたちの ねがいは 剣の けいこ。
jp 「師匠、おしえてください！」
en But all they wanted was a fencing lesson.
en "Teach us, master!"
still
sky #0c1018
tint #2a3a6040
ground ground_graveyard at=1,-6
sprite fx_moon at=7.2,4 scale=2.2 order=-5
sprite chara1_walk0 at=-6,-1.8 scale=3 flip order=3
sprite bullet_blade at=-7.8,0.4 scale=2.2 rot=60 sway=20,1.2 order=4
sprite enemy19_walk0 at=-1.4,-1 scale=2 order=3
sprite prop_stick at=-0.2,-0.6 scale=2 rot=-20 sway=30,1.2 phase=0.1 order=4
sprite enemy26_walk0 at=2,-1.2 scale=2 order=3
sprite prop_stick at=3.2,-0.8 scale=2 rot=-20 sway=30,1.2 phase=0.2 order=4
sprite enemy19_walk0 at=5.4,-1 scale=2 order=3
sprite prop_stick at=6.6,-0.6 scale=2 rot=-20 sway=30,1.2 phase=0.3 order=4
sprite fx_sweat at=3.2,1.8 scale=1.6 bob=0.1,0.8 order=20
particles fx_sparkle count=10 area=-10,1,10,6 size=0.8,1.3 twinkle order=-4
jp リオの はじめての 弟子たち。
jp 動きは おそいけど、とっても しんぼう強い。
en Rio's very first students:
en very slow, but very, very patient.

# Sir Potato lost: carried off by bats, asleep upside down.
scene 2_3_n
still
sky #0a0a16
tint #20204848
ground ground_graveyard at=-5,-5
sprite chara2_dead at=0,-0.4 scale=3.2 rot=10 order=3
sprite enemy18_walk fps=12 at=0,1 scale=1.8 orbit=2.6,0.9 order=4
sprite enemy25_walk fps=12 at=0,1 scale=1.6 orbit=2.6,0.9 phase=0.3 order=4
sprite enemy18_walk fps=12 at=0,1 scale=1.7 orbit=2.6,0.9 phase=0.6 order=4
sprite fx_star at=0.6,2.6 scale=1.4 orbit=1.3,1.1 spin=120 order=20
sprite prop_grave at=-7,1 scale=2 order=-2
jp コウモリの むれが ばさばさ。
jp ポテト騎士は ひっくりかえった。
en A flapping flurry of bats
en knocks Sir Potato right off his feet.
still
sky #0c0c22
tint #1a205840
ground ground_graveyard at=3,8 color=#9090b0
sprite fx_moon at=0,1.6 scale=6 order=-5
sprite fx_glow at=0,1.6 scale=10 order=-6
sprite chara2_walk0 at=-0.6,-1.8 scale=2.6 rot=8 sway=6,1.6 drift=0.25,0.35 loop=6 order=3
sprite enemy18_walk fps=12 at=-2,2 scale=1.6 drift=0.25,0.35 loop=6 bob=0.1,0.3 order=4
sprite enemy25_walk fps=12 at=0.8,2.2 scale=1.6 drift=0.25,0.35 loop=6 bob=0.1,0.3 phase=0.15 order=4
sprite enemy18_walk fps=12 at=-0.6,2.8 scale=1.5 drift=0.25,0.35 loop=6 bob=0.1,0.3 phase=0.07 order=4
sprite prop_grave at=-7.6,-2 scale=1.2 order=-2
sprite prop_grave at=-5.6,-2.2 scale=1 order=-2
sprite prop_grave at=7,-2 scale=1.2 order=-2
particles fx_sparkle count=14 area=-11,-1,11,6 size=0.8,1.2 twinkle order=-4
jp そのまま 夜空へ、
jp えっさ ほいさ と はこばれて……！
en Then up, up they carry him,
en away into the night sky...!
still
sky #0a0a18
tint #1a1a4848
ground ground_graveyard at=-7,2
sprite prop_tree at=0,-3.2 scale=7 order=1
sprite chara2_walk0 at=-2.6,1.7 scale=2.4 rot=180 sway=4,3 order=3
sprite enemy18_walk0 at=0.9,0.9 scale=1.5 rot=180 sway=5,3 phase=0.5 order=3
sprite enemy25_walk0 at=2.6,0.9 scale=1.4 rot=180 sway=5,3 phase=1 order=3
sprite enemy18_walk0 at=4.1,0.9 scale=1.4 rot=180 sway=5,3 phase=1.5 order=3
sprite fx_zzz at=-4.2,-0.6 scale=1.4 drift=-0.2,0.4 loop=3 order=20
sprite fx_zzz at=2.8,-0.6 scale=1 drift=0.2,0.4 loop=3 phase=1.5 order=20
sprite fx_moon at=7.4,3.8 scale=2 order=-5
jp コウモリと いっしょに さかさまで ぐっすり。
jp こんなに よくねむれたのは はじめて。
en Hanging upside down with the bats,
en Sir Potato has never slept so well.

# The Bean Witch lost: the ghosts make amends with soup.
scene 2_4_n
still
sky #0a0c16
tint #20204048
ground ground_graveyard at=6,5
sprite chara3_dead at=0,-0.4 scale=3 rot=8 order=2
sprite enemy17_walk0 at=-8,1.6 scale=2 spin=-300 drift=2.4,0 loop=5 order=3
sprite enemy20_walk0 at=-10,-0.2 scale=2 spin=-300 drift=2.4,0 loop=5 phase=0 order=3
sprite enemy17_walk0 at=-12,-1.8 scale=2 spin=-300 drift=2.4,0 loop=5 order=3
sprite fx_puff at=-1.8,-1.8 scale=2 blink=0.8 order=3
sprite fx_star at=0.6,2.2 scale=1.4 orbit=1.2,1 spin=120 order=20
jp ころころ ドクロの 大行進。
jp まめ魔女は ぺしゃんこに。
en A parade of rolling skulls
en bowls the Bean Witch right over.
still
sky #0c0c18
tint #18183840
ground ground_graveyard at=-2,-7
sprite fx_glow_warm at=0,-1 scale=9 pulse=0.06,0.6 order=-6
sprite prop_fire fps=8 at=0,-2.4 scale=2.6 order=2
sprite prop_cauldron at=0,-2 scale=3 order=3
particles fx_bubble count=7 area=-1.4,0,1.4,3.4 drift=0,0.9 jitter=0.2,0.2 size=0.4,0.7 color=#a0ffa0 order=5
particles fx_steam count=5 area=-1.6,0,1.6,4.6 drift=0,0.7 jitter=0.2,0.1 size=2.6,3.6 order=4
sprite chara3_walk0 at=-4.4,-2 scale=3 order=4
sprite prop_stick at=-2.6,0.2 scale=2.4 rot=-40 sway=20,1 order=5
sprite enemy16_walk0 at=4.6,1 scale=2 flip bob=0.2,1.4 order=4
sprite fx_flower at=3.6,0.4 scale=1.8 bob=0.2,1.4 order=5
sprite enemy24_walk0 at=6.8,3 scale=1.8 flip bob=0.2,1.4 phase=0.5 order=3
sprite fx_flower_y at=5.8,2.4 scale=1.6 bob=0.2,1.4 phase=0.5 order=4
jp ごめんねの しるしに、
jp おばけたちと 墓場スープを ぐつぐつ。
en To say sorry, the ghosts help her
en brew a big pot of graveyard soup.
still
sky #0e0c18
tint #2a205040
ground ground_graveyard at=3,1
sprite fx_moon at=-7.2,4 scale=2.2 order=-5
sprite fx_glow_warm at=0,-0.6 scale=8 pulse=0.05,0.7 order=-6
sprite prop_fire fps=8 at=0,-2 scale=2.2 order=2
sprite chara3_walk0 at=-4,-1.6 scale=2.6 order=3
sprite prop_bowl at=-3,-0.4 scale=2 order=4
sprite enemy16_walk0 at=3.6,0 scale=2 flip bob=0.15,1.6 order=3
sprite prop_bowl at=2.8,-0.8 scale=1.8 bob=0.15,1.6 order=4
sprite enemy17_walk0 at=6.2,-1.8 scale=1.8 flip hop=0.2,0.6 order=3
sprite prop_bowl at=5.4,-2.2 scale=1.6 hop=0.2,0.6 order=4
particles fx_steam count=5 area=-4,-1,4,3.4 drift=0,0.5 jitter=0.1,0.1 size=1.6,2.4 order=6
sprite fx_heart at=-0.4,2.8 scale=2 pulse=0.12,0.9 order=20
jp ちょっぴり こわい味。
jp でも みんな おかわり！
en It tastes just a little bit spooky.
en Everyone has seconds!
