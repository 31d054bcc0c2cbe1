-- August 2017 of company 1, small enough to calculate by hand. Company 332 has an employee under the same
-- identification, with two contracts that differ in entity and rates.

INSERT INTO gn_empre VALUES (1, 'Empresa Uno', '900-1', 57, 'no image'), (332, 'Temporales', '900-332', 57, NULL);
INSERT INTO nm_parco VALUES (1, 701, 702, 703, 704), (332, 1, 2, 3, 4);
INSERT INTO nm_param (cod_empr, emp_mefa, pat_mefa, emp_pens, pat_pens) VALUES (1, 4, 8.5, 4, 12);
INSERT INTO nm_passo VALUES (1, 1, 4, 8.5, 4, 12), (332, 1, 4, 10, 4, 14), (332, 2, 50, 50, 50, 50);
INSERT INTO nm_entid VALUES
    (1, 'EPS', 1, 0, 'Salud Uno', '801'), (1, 'EPS', 1, 5, 'Sucursal', '0'), (1, 'EPS', 2, 0, 'Salud Dos', '802'),
    (1, 'AFP', 1, 0, 'Fondo Uno', '811'), (1, 'ARP', 21, 0, 'Riesgo Uno', '821'), (1, 'EPS', 12, 3, 'Solo Sucursal', '0'),
    (332, 'EPS', 1, 0, 'Otra', '1'), (332, 'EPS', 2, 0, 'Otra Más', '2');

INSERT INTO bi_emple VALUES
    (1, 80000000, ' Ana ', 'Muñoz'), (1, 1020304050, 'Beto', NULL), (332, 80000000, 'Otra', 'Persona');
INSERT INTO nm_contr (cod_empr, cod_empl, nro_cont, ind_acti, cod_gpro, sue_basi) VALUES
    (1, 1020304050, 'B-1', 'A', 2, 2000000), (1, 80000000, 'A-1', 'A', 1, 1000000.5),
    (332, 80000000, 'A-1', 'A', 1, 7), (332, 80000000, 'A-2', 'A', 2, 7);
INSERT INTO nm_cuent (cod_empr, cod_empl, nro_cont, tip_enti, cod_enti) VALUES
    (1, 1020304050, 'B-1', 'eps', 2), (1, 1020304050, 'B-1', 'AFP', 1), (1, 1020304050, 'B-1', 'ARP', 21),
    (1, 80000000, 'A-1', 'EPS', 1), (1, 80000000, 'A-1', 'AFP', 1), (1, 80000000, 'A-1', 'ARP', 21),
    (332, 80000000, 'A-1', 'EPS', 1), (332, 80000000, 'A-2', 'EPS', 2);

INSERT INTO nm_autol (cod_empr, cod_empl, nro_cont, fec_proc, tip_plan,
                      ing_salu, csa_empl, csa_patr, upc_valo, ige_valo, ima_valo,
                      ing_pens, cop_empl, cop_patr, cop_paar, afp_ssol, afp_ssub, ing_arps, car_patr) VALUES
    -- Ana's normal planilla falls on the period's first and last day.
    (1, 80000000, 'A-1', '2017-08-01 00:00:00', 'N', 400000.5, 16000.5, 34000, 1000.5, 500.125, NULL,
                                                     400000, 16000, 48000, 40000, 2000.25, 1000, 300000, 1566),
    (1, 80000000, 'A-1', '2017-08-31 00:00:00', 'N', 600000, 24000, 51001.5, NULL, NULL, 200,
                                                     500000, 24000, 72000, 60000, 3000, 3000, 500000, 2610.5),
    -- Her difference planilla has two positive rows and then a larger negative one.
    (1, 80000000, 'A-1', '2017-08-10 00:00:00', 'D', 100000, 4000, 8500, 300, 0, 0,
                                                     110000, 4400, 13200, 0, 0, 0, 120000, 600),
    (1, 80000000, 'A-1', '2017-08-11 00:00:00', 'D', 200000, 8000, 17000, 100, 0, 0,
                                                     210000, 8400, 25200, 0, 0, 0, 220000, 1100),
    (1, 80000000, 'A-1', '2017-08-12 00:00:00', 'D', -500000, -20000, -42500, -50, 0, 0,
                                                     -510000, -20400, -61200, 0, 0, 0, -520000, -2700),
    (1, 1020304050, 'B-1', '2017-08-15 00:00:00', 'N', 2000000, 80000, 170000, 0, 0, 0,
                                                       2000000, 80000, 240000, 0, 0, 0, 2000000, 10440);
INSERT INTO nm_autol (cod_empr, cod_empl, nro_cont, fec_proc, tip_plan, ing_salu, ing_pens, ing_arps) VALUES
    (1, 80000000, 'A-1', '2017-07-31 00:00:00', 'N', 7, 7, 7), (1, 80000000, 'A-1', '2017-09-01 00:00:00', 'N', 7, 7, 7),
    (1, 80000000, 'A-0', '2017-08-15 00:00:00', 'N', 7, 7, 7), (332, 80000000, 'A-1', '2017-08-15 00:00:00', 'N', 7, 7, 7);
INSERT INTO nm_autol (cod_empr, cod_empl, nro_cont, fec_proc, tip_plan, ing_salu, csa_empl, csa_patr, upc_valo) VALUES
    (332, 80000000, 'A-2', '2017-08-15 00:00:00', 'N', 20000, 800, 1700, 0),
    (332, 80000000, 'A-1', '2017-08-15 00:00:00', 'A', 30000, 1200, 2550, 900),
    (332, 80000000, 'A-1', '2017-08-15 00:00:00', 'C', 40000, 1600, 3400, 0),
    -- This difference planilla has no UPC, and ends in a row of zeros.
    (332, 80000000, 'A-1', '2017-08-10 00:00:00', 'D', 50000, 2000, 4250, 0),
    (332, 80000000, 'A-1', '2017-08-11 00:00:00', 'D', 0, 0, 0, 0);

INSERT INTO nm_preno VALUES
    (1, 80000000, 'A-1', 701, '2017-08-01 00:00:00', 20000, 500000),
    (1, 80000000, 'A-1', 701, '2017-08-31 00:00:00', 19000, 1200000),
    (1, 80000000, 'A-1', 701, '2017-09-01 00:00:00', 7, 7),
    (1, 80000000, 'A-1', 702, '2017-08-15 00:00:00', 38000, 1100000),
    (1, 80000000, 'A-1', 703, '2017-08-15 00:00:00', 5000, 0),
    (1, 80000000, 'A-1', 704, '2017-08-15 00:00:00', 3000, 0),
    (1, 1020304050, 'B-1', 701, '2017-08-15 00:00:00', 80000, 2000000),
    (1, 1020304050, 'B-1', 702, '2017-08-15 00:00:00', 80000, 2000000),
    (332, 80000000, 'A-1', 1, '2017-08-15 00:00:00', 4000, 100000),
    (332, 80000000, 'A-2', 1, '2017-08-15 00:00:00', 12000, 300000);
INSERT INTO nm_acumu VALUES
    (1, 80000000, 'A-1', 701, '2017-08-15 00:00:00', 41000, 1300000),
    (1, 80000000, 'A-1', 702, '2017-08-15 00:00:00', 37000, 1400000);
INSERT INTO nm_hacum VALUES
    (1, 80000000, 'A-1', 701, '2017-08-15 00:00:00', 130000, 1500000),
    (1, 80000000, 'A-1', 702, '2017-08-15 00:00:00', -1000, 1600000);
