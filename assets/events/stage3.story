# Stage 3, the Mechanic Institute: the Clockwork Core and its drones, gears
# and robots, under workshop lights.

# Victory: the Core stops, its robots mend it, and the school ticks again.
scene 3_0_n
still
sky #10141c
ground ground_machine at=2,2 color=#b0b4c8
sprite enemy45_walk0 at=0,1 scale=1.9 rot=-6 shake=0.06 order=2
particles fx_spark count=10 area=-3.4,-1.6,3.4,4 drift=0,0.4 jitter=1,1 size=1.4,2.2 twinkle spin=200 order=10
sprite fx_smoke at=-1.6,4 scale=2.6 drift=-0.2,0.5 blink=1.6 order=12
sprite fx_smoke at=1.8,4.2 scale=2.2 drift=0.2,0.5 blink=1.6 phase=0.8 order=12
sprite fx_exclaim at=4.6,3.6 scale=2 shake=0.05 order=20
jp クロックコアは バチバチ……ぷすん。
jp 時計の音が とまった。
en The Clockwork Core sputters and sparks... fzzt.
en Its ticking stops.
still
sky #0e1218
ground ground_machine at=-5,-3
sprite enemy45_dead0 at=0,1.2 scale=1.7 order=1
sprite enemy33_walk fps=8 at=-4.4,-1.2 scale=2.2 hop=0.2,0.4 order=3
sprite prop_spanner at=-3.4,0.2 scale=2.4 sway=35,0.5 order=4
sprite enemy31_walk fps=8 at=4.2,3 scale=2 flip bob=0.2,0.8 order=3
sprite prop_spanner at=3.4,2 scale=2.2 sway=35,0.5 phase=0.2 order=4
sprite enemy34_walk fps=8 at=4.6,-1.4 scale=2.2 flip hop=0.15,0.4 phase=0.2 order=3
sprite prop_bolt at=3.4,-0.2 scale=2 spin=200 order=4
sprite enemy39_walk fps=8 at=-4,3.4 scale=1.8 bob=0.2,0.8 phase=0.3 order=3
sprite fx_sweat at=-3,4.6 scale=1.6 order=20
sprite fx_spark at=-2,0.6 scale=2 blink=0.4 order=10
sprite fx_spark at=2.2,1.8 scale=1.6 blink=0.4 phase=0.2 order=10
jp 小さな ロボットたちが
jp スパナを もって かけつけた。
en Its little robots rush in
en with spanners and bolts.
still
sky #141820
tint #ffd88a28
ground ground_machine at=6,-6
sprite fx_glow_warm at=0,1 scale=10 pulse=0.05,2 order=-6
sprite enemy45_walk0 at=0,1.2 scale=1.7 spin=30 order=1
sprite fx_heart at=0,4.8 scale=2.2 pulse=0.12,0.8 order=20
sprite enemy33_walk0 at=-5.6,-1.6 scale=2 hop=0.3,0.4 order=3
sprite enemy37_walk0 at=-8,-1.2 scale=1.7 hop=0.25,0.45 phase=0.2 order=3
sprite enemy34_walk0 at=5.4,-1.7 scale=2 flip hop=0.3,0.4 phase=0.1 order=3
sprite enemy31_walk0 at=8,-1 scale=1.8 flip hop=0.25,0.45 phase=0.3 order=3
particles fx_confetti_b count=24 area=-11,-6,11,6 drift=0,-1.3 jitter=0.5,0.4 size=2,3 spin=360 bob=0.3,1.4 order=30
particles fx_confetti_y count=24 area=-11,-6,11,6 drift=0,-1.1 jitter=0.5,0.4 size=2,3 spin=360 bob=0.3,1.2 seed=5 order=30
jp チク、タク。
jp 学院の 時間を まもりたかった だけ なんだって。
en Tick, tock.
en It only wanted to keep the school on time.

# Mira lost: the robots scan her, and polish her up.
scene 3_1_n
still
sky #0e1016
ground ground_machine at=-2,5 color=#a0a8c0
sprite chara0_dead at=0,-0.6 scale=3.2 order=2
sprite enemy31_walk fps=8 at=-3.6,3 scale=2 bob=0.15,0.8 order=4
sprite fx_ray at=-3.6,3 scale=3,4 rot=150 sway=12,1.4 color=#80e0ff order=3
sprite enemy39_walk fps=8 at=3.8,3.2 scale=2 flip bob=0.15,0.8 phase=0.3 order=4
sprite fx_ray at=3.8,3.2 scale=3,4 rot=-150 sway=12,1.4 phase=0.5 color=#80e0ff order=3
sprite fx_exclaim at=-3.6,5 scale=1.4 blink=0.6 order=20
sprite fx_exclaim at=3.8,5.2 scale=1.4 blink=0.6 phase=0.3 order=20
jp ピポパ。ロボットが ミラを スキャン。
jp 「みしらぬ 勇者を はっけん」
en Beep boop. The robots scan the fallen Mira:
en "UNKNOWN HERO DETECTED."
still
sky #101218
ground ground_machine at=4,-2
sprite chara0_walk0 at=0,-2 scale=3.2 order=3
sprite enemy33_walk0 at=-3.6,-0.8 scale=2.2 order=4
sprite fx_puff at=-1.8,0.4 scale=1.6 orbit=0.5,0.3 color=#ffffffd0 order=5
sprite enemy33_walk0 at=3.6,-0.6 scale=2.2 flip order=4
sprite fx_puff at=1.8,1.4 scale=1.6 orbit=0.5,0.3 phase=0.15 color=#ffffffd0 order=5
sprite enemy31_walk fps=8 at=0,4 scale=1.8 bob=0.1,0.6 order=4
particles fx_bubble count=10 area=-4,-1,4,5 drift=0,0.8 jitter=0.3,0.2 size=0.6,1.2 order=6
jp 「しゅうりモード！」
jp 頭から つまさきまで ピカピカに みがかれる。
en "REPAIR MODE!"
en They polish her from head to toe.
still
sky #14161e
tint #fff0a020
ground ground_machine at=-7,-7
sprite fx_glow at=0,1.4 scale=9 pulse=0.06,1.4 order=-6
sprite chara0_thumb at=0,1.6 scale=2.1 order=2
sprite fx_star at=2.4,-0.2 scale=2.6 pulse=0.1,0.8 rot=-12 order=5
particles fx_sparkle count=14 area=-4,-1.4,4,4.8 size=1,2 twinkle order=6
sprite enemy33_walk0 at=-6.4,-1.8 scale=2 hop=0.25,0.4 order=3
sprite enemy34_walk0 at=6.6,-1.9 scale=2 flip hop=0.25,0.4 phase=0.2 order=3
sprite fx_note at=-6.4,0.8 scale=1.6 bob=0.15,0.8 order=20
jp こんなに ピカピカなのは はじめて。
jp ごほうびに 金の シールを もらった。
en She has never been so shiny.
en The robots award her a gold sticker.

# Rio lost: a runaway gear, and a run that lights the whole school.
scene 3_2_n
still
sky #0e1016
ground ground_machine at=3,-4
sprite chara1_dead at=-1,-0.6 scale=3 rot=-10 order=2
sprite enemy32_walk0 at=3,-0.2 scale=2.4 spin=-300 drift=1.2,0 order=3
sprite enemy36_walk0 at=-6,2.6 scale=2 spin=-200 drift=1,0 order=3
sprite fx_star at=-0.6,2 scale=1.4 orbit=1.2,1 spin=120 order=20
sprite fx_puff at=1.4,-1.6 scale=1.8 drift=-0.4,0 blink=1 order=2
jp リオは ころがってきた 歯車に
jp つまずいて……
en Rio trips over
en a runaway gear...
still
sky #0c0e14
ground ground_machine at=-3,3 color=#9098b0
sprite fx_shadow at=0,1 scale=6.6 color=#0a081470 order=0
sprite prop_spoke at=0,1 scale=1.2 spin=-60 order=1
sprite prop_spoke at=0,1 scale=1.2 rot=60 spin=-60 order=1
sprite prop_spoke at=0,1 scale=1.2 rot=120 spin=-60 order=1
sprite fx_steam at=0,1 scale=1.2 order=1
sprite prop_wheel_rim at=0,1 scale=1.2 order=2
sprite prop_wheel at=0,1 scale=1.2 order=2
sprite chara1_walk fps=16 at=0,-1.9 scale=2.6 order=3
sprite fx_sweat at=1.2,1.2 scale=1.8 bob=0.1,0.4 order=20
sprite fx_exclaim at=-6.4,3.6 scale=2 order=20
sprite enemy33_walk0 at=-6.4,1.2 scale=2 order=3
jp ……学院の 大きな 車輪の中へ。
jp 走れ、リオ！
en ...and lands in the Institute's giant wheel.
en Run, Rio, run!
still
sky #0a0c12
tint #10104840
ground ground_machine at=7,7
sprite fx_glow_warm at=-6,3 scale=4 pulse=0.1,1 order=-1
sprite prop_bulb_lit at=-6,2 scale=2.6 order=1
sprite fx_glow_warm at=-2,3.6 scale=4 pulse=0.1,1 phase=0.2 order=-1
sprite prop_bulb_lit at=-2,2.6 scale=2.6 order=1
sprite fx_glow_warm at=2,3.6 scale=4 pulse=0.1,1 phase=0.4 order=-1
sprite prop_bulb_lit at=2,2.6 scale=2.6 order=1
sprite fx_glow_warm at=6,3 scale=4 pulse=0.1,1 phase=0.6 order=-1
sprite prop_bulb_lit at=6,2 scale=2.6 order=1
sprite chara1_walk0 at=0,-2 scale=3 order=3
sprite fx_sweat at=1.2,1.4 scale=1.6 order=20
sprite enemy33_walk0 at=-5,-1.4 scale=2 hop=0.3,0.4 order=3
sprite enemy34_walk0 at=5,-1.5 scale=2 flip hop=0.3,0.4 phase=0.2 order=3
jp ウィーン！ リオの 走りで 学院じゅうに
jp あかりが ともった。一週間ぶん！
en Whirr! Rio's run lights up the whole Institute.
en Enough for a week!

# Sir Potato lost: the robots find out what a potato can do.
scene 3_3_n
still
sky #0e1016
ground ground_machine at=-6,1
sprite chara2_dead at=0,-0.4 scale=3.2 order=2
sprite enemy31_walk fps=8 at=-4,3 scale=2 bob=0.2,0.9 order=3
sprite fx_question at=-4,4.8 scale=1.6 order=20
sprite enemy35_walk fps=8 at=4,3.4 scale=2 flip bob=0.2,0.9 phase=0.4 order=3
sprite fx_question at=4,5.2 scale=1.6 order=20
sprite enemy39_walk fps=8 at=0,4.6 scale=1.6 bob=0.2,0.9 phase=0.2 order=3
sprite fx_exclaim at=0,5.8 scale=1.2 blink=0.6 order=20
jp ドローンたちは よろいを着た ジャガイモを
jp はじめて見た。
en The drones have never seen
en a potato in armour before.
still
sky #0e1016
ground ground_machine at=5,5
sprite chara2_walk0 at=0,-2 scale=3.2 order=3
sprite prop_bulb at=0,1.9 scale=2.2 order=4
sprite prop_bulb_lit at=0,1.9 scale=2.2 delay=1 order=5
sprite fx_glow_warm at=0,3.4 scale=5 delay=1 pulse=0.1,0.6 order=2
sprite enemy33_walk0 at=-4,-1.2 scale=2.2 order=3
sprite bullet_needle at=-2.2,0 scale=1.8 rot=-70 order=4
sprite enemy37_walk0 at=4.4,-1.2 scale=1.8 flip order=3
sprite bullet_needle at=2.4,0.2 scale=1.8 rot=70 order=4
sprite fx_spark at=-1.4,0.6 scale=1.4 blink=0.3 order=10
sprite fx_spark at=1.5,0.6 scale=1.4 blink=0.3 phase=0.15 order=10
sprite fx_exclaim at=-4,1.6 scale=1.6 delay=1.1 order=20
jp ロボットが 電線を ぷすっ。
jp ……電球が ぱっと ついた！
en A robot plugs in two wires...
en and the light bulb glows!
still
sky #06080e
tint #060a24a8
ground ground_machine at=-1,-8
sprite fx_glow_warm at=0,1.2 scale=12 pulse=0.05,1.6 order=2010
sprite fx_glow_warm at=0,2.6 scale=5 pulse=0.08,1.6 order=2010
sprite chara2_walk0 at=0,-2 scale=3.2 order=2020
sprite prop_bulb_lit at=0,1.9 scale=2.2 order=2021
sprite enemy33_walk0 at=-4.4,-1.8 scale=2 rot=80 order=2
sprite enemy34_walk0 at=4.4,-1.9 scale=2 rot=-80 order=2
sprite enemy31_walk0 at=-6.6,-1.2 scale=1.8 rot=90 order=2
sprite fx_zzz at=-4.4,0 scale=1.2 drift=0,0.4 blink=2 order=20
sprite fx_zzz at=4.4,0 scale=1.2 drift=0,0.4 blink=2 phase=1 order=20
sprite fx_sparkle at=1.6,3.4 scale=1.4 blink=1 order=20
jp ポテト騎士。勇者にして、
jp 学院の 公式 ナイトライト。
en Sir Potato: knight, hero,
en and now the Institute's official night-light.

# The Bean Witch lost: a robot reads her spellbook, and sneezes.
scene 3_4_n
still
sky #0e1016
ground ground_machine at=2,-6
sprite chara3_dead at=-4,-0.6 scale=3 order=2
sprite enemy33_walk0 at=2.6,-0.4 scale=2.4 flip order=3
sprite prop_book at=1.4,0.2 scale=2.4 rot=10 order=4
sprite enemy37_walk0 at=5.6,0.2 scale=2 flip order=3
sprite fx_question at=2.6,2.6 scale=1.8 bob=0.1,1 order=20
sprite fx_question at=5.6,3 scale=1.6 bob=0.1,1 phase=0.5 order=20
jp ロボットたちは
jp まめ魔女の 魔法の本を 読んでみた……
en The robots try to read
en the Bean Witch's spellbook...
still
sky #141018
ground ground_machine at=-4,6
sprite enemy33_walk0 at=0,-0.6 scale=2.6 shake=0.08 order=3
sprite fx_puff at=0,1.6 scale=4 pulse=0.15,0.4 order=4
particles fx_flower count=12 area=-8,-2.6,8,5 drift=0,0 jitter=1.6,1.2 size=1.6,2.4 spin=60 order=5
particles fx_flower_y count=12 area=-8,-2.6,8,5 drift=0,0 jitter=1.6,1.2 size=1.6,2.4 spin=60 seed=4 order=5
particles fx_sparkle count=14 area=-9,-2.6,9,5 size=1,1.6 twinkle order=6
jp ……くしゅん！ 魔法が とびだして、
jp あちこちに お花が ぽん！
en ...ACHOO! One of them sneezes out a spell,
en and flowers pop up everywhere!
still
sky #161420
tint #ffc0e020
ground ground_machine at=9,1
particles fx_flower count=40 area=-11,-3,11,6 size=1.8,2.6 seed=7 order=1
particles fx_flower_y count=30 area=-11,-3,11,6 size=1.8,2.6 seed=8 order=1
particles fx_petal count=20 area=-11,-6,11,6 drift=0.4,-0.7 jitter=0.3,0.2 size=1.8,2.6 spin=160 bob=0.4,2 order=30
sprite chara3_walk fps=8 at=-2.4,-2 scale=3 hop=0.15,0.5 order=3
sprite enemy33_walk fps=8 at=2.4,-1.2 scale=2.2 flip hop=0.15,0.5 phase=0.2 order=3
sprite fx_heart at=0,2.6 scale=2 pulse=0.12,0.9 order=20
jp つめたい 鉄の ろうかが お花畑に。
jp しっぱいも わるくない。
en Cold metal halls, now full of blossoms.
en Not bad for a mistake.
